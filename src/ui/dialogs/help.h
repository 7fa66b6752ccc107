#pragma once

#include <QWidget>

#include <string>

class QTabWidget;

namespace sk {

// "Skirmark Help": one page per topic, kept open beside the game. Each showing can turn to a
// page first; otherwise it shows the page it showed last.
class ThelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit ThelpWindow(QWidget* parent = nullptr);

    // Turns to a page by its sheet name ("introTabSheet" ...) and brings the window to the
    // front; an empty name keeps the page.
    void showPage(const std::string& sheet = {});
    QString currentSheet() const;
    QTabWidget* pages() const { return helpPage_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTabWidget* helpPage_ = nullptr;
    QWidget* home_ = nullptr; // the main window, where the help lives between dialogs
    bool placed_ = false;
};

} // namespace sk
