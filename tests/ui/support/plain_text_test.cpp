/*
 * Checks that showPlainText() overrides a label's rich format and leaves markup literal, and that
 * UTF-8 names survive conversion both ways.
 */
#include <QLabel>
#include <QTest>

#include "ui/support/plain_text.h"

class PlainTextTest : public QObject {
    Q_OBJECT
private slots:
    void markupFromThePeerIsShownLiterally() {
        QLabel label;
        label.setTextFormat(Qt::RichText);
        sk::showPlainText(label, "<b>Bob</b> <a href=\"x\">me</a>");
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), QString("<b>Bob</b> <a href=\"x\">me</a>"));
    }
    void utf8RoundTrips() {
        const std::string name = "Ev\xC3\xA9";
        // Four bytes, three characters: the last two bytes make one é.
        QCOMPARE(sk::toQt(name).size(), 3);
        QCOMPARE(sk::fromQt(sk::toQt(name)), name);
    }
};

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
