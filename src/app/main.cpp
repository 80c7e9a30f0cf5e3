#include "app/DesktopProgram.h"

// Hands the whole desktop program, and its exit code, to DesktopProgram::run.
int main(int argc, char **argv)
{
    return zolt::app::DesktopProgram::run(argc, argv);
}
