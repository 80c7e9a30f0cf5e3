#pragma once

namespace zolt::data {

// Ctrl+C and the system's request to end (SIGINT, SIGTERM). The Firebird client library catches
// both signals for its own orderly shutdown and, with nobody to confirm that shutdown, ignores
// them: the program would never end on them. We confirm nothing; we only note the request, and
// the program stops at its next safe point (a run is cancelled, windows close, the command-line
// tool ends with exit code 130).
class TerminationRequest
{
public:
    // Call once at the start of main().
    static void install();
    // For a program that must end on the signals whatever a library does with them (the
    // command-line tool): called at the start of main(), before any thread exists, it blocks
    // the two signals in every thread and takes them on a thread of its own, so that no
    // handler the Firebird client installs later can swallow them. Includes install().
    static void installOnOwnThread();
    static bool requested();
    // For tests.
    static void reset();
};

} // namespace zolt::data
