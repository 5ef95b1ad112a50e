#pragma once

#include "platform/base/Describe.h"
#include "platform/base/Handle.h"
#include "platform/base/Log.h"
#include "platform/base/Resettable.h"

#include <exception>
#include <string>

// The library's logging front. On a phone it stays silent unless the build is a debug one or printing is forced; the
// editor and desktop builds log everything.
namespace Qeld::Log {

inline Resettable<bool> printDebugs{true};
inline Resettable<bool> force{false};

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

// Whether the game runs on an iPhone or an Android device.
bool IsDisabledPlatform();

constexpr bool CanPrintWith(bool force, bool printDebugs, bool isDebugBuild, bool isDisabledPlatform) {
    return force || (printDebugs && (isDebugBuild || !isDisabledPlatform));
}

inline bool CanPrint() {
    return *force || (*printDebugs && (isDebugBuild || !IsDisabledPlatform()));
}

namespace Detail {

template <class T>
std::string Text(const T& value) {
    if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", value);
    else
        return TypeName(typeid(value));
}

// The context's path follows the message, so that the log says what it was about.
template <class T>
void Write(LogLevel level, const T& message, const Tracked* context) {
    if (!CanPrint())
        return;
    std::string line = Text(message);
    if (context)
        line += fmt::format(" ({})", context->Path());
    WriteLog(level, line);
}

} // namespace Detail

template <class T>
void Message(const T& message, const Tracked* context = nullptr) {
    Detail::Write(LogLevel::Info, message, context);
}

template <class T>
void Warning(const T& message, const Tracked* context = nullptr) {
    Detail::Write(LogLevel::Warning, message, context);
}

template <class T>
void Error(const T& message, const Tracked* context = nullptr) {
    Detail::Write(LogLevel::Error, message, context);
}

void Exception(const std::exception& exception);

// One line with "name = value" and a line feed for each public field that the record describes.
template <class T>
void Dump(const T& record) {
    std::string text;
    if constexpr (DescribedRecord<T>) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<T, mod_public>>(
            [&](auto field) { text += fmt::format("{} = {}\n", field.name, Detail::Text(record.*field.pointer)); });
    }
    Message(text);
}

} // namespace Qeld::Log

namespace Log = Qeld::Log;
