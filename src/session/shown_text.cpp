/*
 * Looks a session text up under the "TSessionCore" context and then fills in its numbered
 * arguments. The two public functions differ only in whether a count picks the plural form.
 */
#include "session/shown_text.h"

#include <QCoreApplication>
#include <QString>

namespace sk {

namespace {

QString q(std::string_view a) {
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
}

// All placeholders in one pass (QString's multi-argument arg), never a second look at a name.
std::string filled(const QString& text, const std::vector<std::string_view>& args) {
    switch (args.size()) {
    case 0:
        return text.toStdString();
    case 1:
        return text.arg(q(args[0])).toStdString();
    case 2:
        return text.arg(q(args[0]), q(args[1])).toStdString();
    // Takes exactly three arguments, so three is the limit for callers and a fourth would not
    // appear in the text.
    default:
        return text.arg(q(args[0]), q(args[1]), q(args[2])).toStdString();
    }
}

} // namespace

std::string shownText(const char* text, const std::vector<std::string_view>& args) {
    return filled(QCoreApplication::translate("TSessionCore", text), args);
}

std::string shownCount(const char* text, int count, const std::vector<std::string_view>& args) {
    return filled(QCoreApplication::translate("TSessionCore", text, nullptr, count), args);
}

} // namespace sk
