/*
 * Converts between UTF-8 strings and QString, and shows UTF-8 text on a label with the format
 * fixed to plain text.
 */
#include "ui/support/plain_text.h"

#include <QLabel>

namespace sk {

QString toQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

void showPlainText(QLabel& label, const std::string& utf8) {
    label.setTextFormat(Qt::PlainText);
    label.setText(toQt(utf8));
}

} // namespace sk
