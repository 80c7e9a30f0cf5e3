#include "shell/AppError.h"

#include "data/TdmFatalError.h"
#include "shell/AppException.h"
#include "util/ConversionError.h"

namespace zolt::shell {

// Turns any captured exception into an AppError, so the handler deals with one shape only.
AppError AppError::fromException(const std::exception_ptr &error)
{
    // A null pointer gives the defaults: kind Other and an empty message.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const AppException &e) {
        return e.error();
    } catch (const data::TdmFatalError &e) {
        return {ErrorKind::FatalDatabase, e.text()};
    } catch (const util::ConversionError &e) {
        return {ErrorKind::Conversion, e.message()};
    } catch (const std::exception &e) {
        // Our exception classes keep their Portuguese message as UTF-8 in what().
        return {ErrorKind::Other, QString::fromUtf8(e.what())};
    } catch (...) {
        return {ErrorKind::Other, QString()};
    }
}

} // namespace zolt::shell
