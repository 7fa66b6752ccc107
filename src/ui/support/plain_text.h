#pragma once

#include <QString>

#include <string>

class QLabel;

namespace sk {

// The rules and the session speak UTF-8; the widgets speak QString.
QString toQt(const std::string& utf8);
std::string fromQt(const QString& text);

// Shows a text on a label as plain text: names and chat from the other copy must never be
// read as markup or links.
void showPlainText(QLabel& label, const std::string& utf8);

} // namespace sk
