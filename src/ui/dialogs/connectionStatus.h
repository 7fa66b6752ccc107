#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace sk {

// A gauge of 26 blue blocks showing a percentage.
class TConnectionGauge : public QWidget {
public:
    explicit TConnectionGauge(QWidget* parent = nullptr);
    void setProgress(int percent);
    int progress() const { return percent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
};

// The dialog shown while the two copies find each other. It starts the connection 100 ms
// after it is shown (the session's dialog timer, tag 2) and is closed by the session: Yes
// when the game can start, Cancel when it cannot.
class TconnectionDlg : public QDialog {
    Q_OBJECT
public:
    explicit TconnectionDlg(QWidget* parent = nullptr);

    std::function<void()> onShown;  // starts the dialog timer with tag 2
    std::function<void()> onCancel; // the session stops listening or connecting
    QWidget* mainWindow = nullptr;

    void setConnectionStatus(const std::string& text);
    void setConnectionProgress(int percent);
    QString statusText() const;
    int progress() const;
    void cancelBtnClick();
    // A connection lost in play is being resumed: shown without a modal loop of its own (the
    // main window stays, its play input held by the session), with the status and Cancel.
    void showReconnecting(const std::string& text);
    void endReconnecting();
    bool reconnecting() const { return reconnecting_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QLabel* statusValueLabel_ = nullptr;
    TConnectionGauge* gauge_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    bool reconnecting_ = false;
};

} // namespace sk
