// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Controls in the manner of a classic form designer: each is a Qt widget with
// the handful of properties and events the game's windows use. Positions are
// in the parent's client coordinates; mouse events report the control's own.
#pragma once

#include "platform/colors.h"

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = Qt::KeyboardModifiers;
using TMouseEvent = std::function<void(TMouseButton, TShiftState, int, int)>;
using TMouseMoveEvent = std::function<void(TShiftState, int, int)>;
using TNotifyEvent = std::function<void()>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TShapeType { stRectangle, stRoundRect };
enum TBrushStyle { bsSolid, bsClear };

TMouseButton toMouseButton(Qt::MouseButton button);

// One vocabulary for visibility on every control and form: Visible() is the
// control's own flag, shown or hidden, whether or not its parent is on screen.
template <class Base> class TVisibility : public Base {
public:
    using Base::Base;

    bool Visible() const { return !this->isHidden(); }
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }
};

// What every control shares: a tag, geometry accessors and mouse events.
// A control takes the mouse events over its whole rectangle and does not pass
// them on to its parent; a left press and release inside is a click.
// A control shows the ordinary arrow unless it is given a cursor of its own:
// only a window's bare surface shows the window's cursor.
template <class Base> class TControl : public TVisibility<Base> {
public:
    explicit TControl(QWidget *parent) : TVisibility<Base>(parent)
    {
        if (parent)
            this->setCursor(Qt::ArrowCursor);
    }

    int Tag = 0;
    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void setLeft(int left) { this->move(left, this->y()); }
    void setTop(int top) { this->move(this->x(), top); }
    void setWidth(int width) { this->resize(width, this->height()); }
    void setHeight(int height) { this->resize(this->width(), height); }
    // Makes moves reach OnMouseMove also while no button is held.
    void trackMouse() { this->setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (event->button() == Qt::LeftButton)
            clickArmed_ = true;
        if (OnMouseDown)
            OnMouseDown(toMouseButton(event->button()), event->modifiers(),
                        event->position().toPoint().x(), event->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (OnMouseMove)
            OnMouseMove(event->modifiers(), event->position().toPoint().x(),
                        event->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        const QPoint p = event->position().toPoint();
        const bool click =
            event->button() == Qt::LeftButton && clickArmed_ && this->rect().contains(p);
        if (event->button() == Qt::LeftButton)
            clickArmed_ = false;
        if (OnMouseUp)
            OnMouseUp(toMouseButton(event->button()), event->modifiers(), p.x(), p.y());
        if (click && OnClick)
            OnClick();
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override { mousePressEvent(event); }

private:
    bool clickArmed_ = false;
};

// Sets a font by the names the windows were designed with; see fonts.h.
QFont vclFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false,
              bool underline = false);

class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    // Sized to its text (the default) or fixed.
    void setAutoSize(bool autoSize);
    // The classic alignments beside Qt's own; a right-justified auto-sized
    // label keeps its right edge.
    using QLabel::setAlignment;
    void setAlignment(TAlignment alignment);
    void setFontColor(const QColor &color);
    QColor FontColor() const;
    // Background colour; a transparent label shows its parent through.
    void setColor(const QColor &color);
    void setTransparent(bool transparent);

    // An auto-sized label's size is that of its text in its font.
    QSize sizeHint() const override;

protected:
    // A new font fits the label to its text again.
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToText();
    QSize textSize() const;
    bool autoSize_ = true;
    bool transparent_ = true;
    // The text last measured and its size.
    mutable bool measured_ = false;
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measuredSize_;
};

class TPanel : public TControl<QWidget> {
public:
    explicit TPanel(QWidget *parent);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut bevel);
    void setBevelInner(TBevelCut bevel);
    void setColor(const QColor &color);
    void setFontColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    QColor color_ = clr::Silver;
    QColor fontColor_ = clr::Black;
};

class TShape : public TControl<QWidget> {
public:
    explicit TShape(QWidget *parent);

    TShapeType Shape = stRectangle;
    QColor BrushColor = clr::White;
    TBrushStyle BrushStyle = bsSolid;
    QColor PenColor = clr::Black;
    int PenWidth = 1;
    bool PenVisible = true;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TImage : public TControl<QWidget> {
public:
    explicit TImage(QWidget *parent);

    void setPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return picture_; }
    bool Stretch = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

class TCheckBox : public TVisibility<QCheckBox> {
public:
    explicit TCheckBox(QWidget *parent);

    bool Checked() const { return isChecked(); }
};

class TEdit : public TVisibility<QLineEdit> {
public:
    explicit TEdit(QWidget *parent);

    QString Text() const { return text(); }
    TNotifyEvent OnChange;
};

// A QObject class of its own, so that findChild<TButton *>() and
// qobject_cast find buttons and nothing else.
class TButton : public TVisibility<QPushButton> {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent);

    // Return presses the default button of a form, Escape its cancel button.
    bool Default = false;
    bool Cancel = false;
    // A nonzero modal result closes the modal form it sits on when pressed.
    int ModalResult = 0;
    TNotifyEvent OnClick;
    void Click();
};

class TTimer : public QObject {
public:
    explicit TTimer(QObject *parent);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    TNotifyEvent OnTimer;

private:
    void restart();
    QTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
};
