#pragma once

#include <QColor>
#include <QWidget>

#include <string>

#include "view/window_model.h"

namespace sk {

class TPictureCache;

// A horizontal gauge drawn as blocks of 4 pixels on grey, without a bevel.
class TBlockGauge : public QWidget {
    Q_OBJECT
public:
    TBlockGauge(const QString& name, QColor box, QWidget* parent);
    void setProgress(int progress);
    int progress() const { return progress_; }
    static constexpr int maximum = 20;
    static constexpr int blockWidth = 4;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor box_;
    int progress_ = 0;
};

// Text with a one-pixel shadow, always plain text (names can come from the other copy).
class TThreeDLabel : public QWidget {
    Q_OBJECT
public:
    TThreeDLabel(const QString& name, QWidget* parent);
    void setLook(const QString& text, QColor colour, QColor shadow, bool bold);
    QString text() const { return text_; }
    QColor colour() const { return colour_; }
    bool bold() const { return bold_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_ = Qt::white;
    QColor shadow_ = Qt::black;
    bool bold_ = false;
};

// One status panel ("c" n "StatusPanel"): the character's picture in its frame, the hatched
// finish mask, the name and the two gauges, in the look of its panel status.
class TStatusPanelWidget : public QWidget {
    Q_OBJECT
public:
    TStatusPanelWidget(int index, TPictureCache& pictures, QWidget* parent);
    void show(const TStatusPanel& panel);
    TBlockGauge& lifeGauge() { return *life_; }
    TBlockGauge& spellGauge() { return *spell_; }
    TThreeDLabel& nameLabel() { return *name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPictureCache& pictures_;
    TThreeDLabel* name_;
    TBlockGauge* life_;
    TBlockGauge* spell_;
    TStatusPanel shown_;
};

} // namespace sk
