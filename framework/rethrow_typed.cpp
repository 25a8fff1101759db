#include "framework/rethrow_typed.h"

#include <nlohmann/json.hpp>

#include "framework/exceptions.h"

namespace Hox {
namespace {

// std::exception itself can't hold a message.
class PlainException : public std::exception {
public:
    explicit PlainException(const char* message) : message_(message) {}
    const char* what() const noexcept override { return message_.what(); }

private:
    std::runtime_error message_;  // A text that is copied without throwing.
};

}  // namespace

void RethrowTyped() {
    try {
        throw;
    } catch (const JsonException& error) {
        throw JsonException(error);
    } catch (const ProviderNotFoundException& error) {
        throw ProviderNotFoundException(error);
    } catch (const AccessDeniedException& error) {
        throw AccessDeniedException(error);
    } catch (const InvalidArgumentException& error) {
        throw InvalidArgumentException(error);
    } catch (const TimeoutException& error) {
        throw TimeoutException(error);
    } catch (const LimitExceededException& error) {
        throw LimitExceededException(error);
    } catch (const FrameworkException& error) {
        throw FrameworkException(error);
    } catch (const ProviderException& error) {
        throw ProviderException(error);
    } catch (const HoxException& error) {
        throw HoxException(error);
    } catch (const nlohmann::json::exception& error) {
        throw JsonException(error.what(), kJsonErrorCode);
    } catch (const std::logic_error& error) {
        throw std::logic_error(error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what());
    } catch (const std::exception& error) {
        throw PlainException(error.what());
    } catch (...) {
        throw std::runtime_error("Unknown Exception");
    }
}

}  // namespace Hox
