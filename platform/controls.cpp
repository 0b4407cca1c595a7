// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include "platform/fonts.h"
#include "platform/form.h"

#include <QPainter>

TMouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

QFont vclFont(const QString &family, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont font(platform::fontFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

namespace {
void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}
} // namespace

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget *parent) : TControl<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(taLeftJustify);
    setMargin(0);
    setIndent(0);
    setTransparent(true);
}

void TLabel::setCaption(const QString &caption)
{
    setText(caption);
    fitToText();
}

void TLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToText();
}

void TLabel::setAlignment(TAlignment alignment)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == taRightJustify)
        horizontal = Qt::AlignRight;
    else if (alignment == taCenter)
        horizontal = Qt::AlignHCenter;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::setFontColor(const QColor &color)
{
    setRole(this, QPalette::WindowText, color);
}

QColor TLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::setColor(const QColor &color)
{
    setRole(this, QPalette::Window, color);
    setTransparent(false);
}

// The background is painted by the label itself, not filled in by Qt: a label
// Qt takes for opaque is cut out of what its window repaints, and every move
// of a sibling (a hand at each pull step) makes Qt work out that cut again.
void TLabel::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    if (!transparent_) {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(backgroundRole()));
    }
    TControl<QLabel>::paintEvent(event);
}

void TLabel::changeEvent(QEvent *event)
{
    TControl<QLabel>::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

// The same text in the same font measures the same: a caption set again at
// each step (the length while pulling) is not measured again.
QSize TLabel::textSize() const
{
    if (!measured_ || text() != measuredText_ || font() != measuredFont_) {
        const QFontMetrics metrics(font());
        measured_ = true;
        measuredText_ = text();
        measuredFont_ = font();
        measuredSize_ =
            QSize(text().isEmpty() ? 0 : metrics.horizontalAdvance(text()), metrics.height());
    }
    return measuredSize_;
}

QSize TLabel::sizeHint() const
{
    return autoSize_ ? textSize() : QLabel::sizeHint();
}

// An auto-sized label takes the width and height of its text; a
// right-justified one keeps its right edge where it was.
void TLabel::fitToText()
{
    if (!autoSize_)
        return;
    const QSize size = sizeHint();
    if (alignment() & Qt::AlignRight) {
        const int right = x() + width();
        setGeometry(right - size.width(), y(), size.width(), size.height());
    } else {
        resize(size);
    }
}

// ---------------------------------------------------------------- TPanel

// A panel paints every pixel of its rectangle, so what lies under it is not
// painted at all.
TPanel::TPanel(QWidget *parent) : TControl<QWidget>(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setCaption(const QString &caption)
{
    caption_ = caption;
    update();
}

void TPanel::setBevelOuter(TBevelCut bevel)
{
    if (bevelOuter_ == bevel)
        return;
    bevelOuter_ = bevel;
    update();
}

void TPanel::setBevelInner(TBevelCut bevel)
{
    bevelInner_ = bevel;
    update();
}

void TPanel::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void TPanel::setFontColor(const QColor &color)
{
    fontColor_ = color;
    update();
}

namespace {
// A one-pixel bevel: light on the top and left, dark on the bottom and right
// for a raised edge, the other way round for a lowered one.
QRect drawBevel(QPainter &painter, QRect rect, TBevelCut cut)
{
    if (cut == bvNone)
        return rect;
    const QColor light = cut == bvRaised ? clr::White : clr::Gray;
    const QColor dark = cut == bvRaised ? clr::Gray : clr::White;
    painter.setPen(light);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    return rect.adjusted(1, 1, -1, -1);
}
} // namespace

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    QRect inner = drawBevel(painter, rect(), bevelOuter_);
    inner = drawBevel(painter, inner, bevelInner_);
    if (!caption_.isEmpty()) {
        painter.setPen(fontColor_);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

// ---------------------------------------------------------------- TShape

namespace {
// A solid, opaque rectangle wider and higher than two pen widths, on whole
// device pixels, is painted with two fills instead of the pen and brush.
bool paintsByFills(const TShape &shape, const QPainter &painter, int penWidth)
{
    return shape.Shape == stRectangle && shape.BrushStyle == bsSolid &&
           shape.BrushColor.alpha() == 255 && shape.width() > 2 * penWidth &&
           shape.height() > 2 * penWidth &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}
} // namespace

TShape::TShape(QWidget *parent) : TControl<QWidget>(parent) {}

void TShape::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const int penWidth = PenVisible ? PenWidth : 0;
    if (paintsByFills(*this, painter, penWidth)) {
        // The outline's colour over the part to be painted, then the brush
        // inside the outline: the same pixels as the pen and brush give.
        const QRect area = event->rect() & rect();
        if (penWidth > 0)
            painter.fillRect(area, PenColor);
        painter.fillRect(rect().adjusted(penWidth, penWidth, -penWidth, -penWidth) & area,
                         BrushColor);
        return;
    }
    if (penWidth > 0) {
        QPen pen(PenColor);
        pen.setWidth(penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(BrushStyle == bsSolid ? QBrush(BrushColor) : QBrush(Qt::NoBrush));
    // The outline lies inside the shape's rectangle.
    const qreal half = penWidth / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (Shape == stRoundRect) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The corners are a quarter of the shorter side.
        const qreal radius = qMin(width(), height()) / 8.0;
        painter.drawRoundedRect(box, radius, radius);
    } else if (penWidth > 0) {
        painter.drawRect(QRectF(rect()).adjusted(half, half, -penWidth + half, -penWidth + half));
    } else {
        painter.fillRect(rect(), painter.brush());
    }
}

// ---------------------------------------------------------------- TImage

TImage::TImage(QWidget *parent) : TControl<QWidget>(parent) {}

void TImage::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (Stretch)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(QWidget *parent) : TVisibility<QCheckBox>(parent)
{
    setCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget *parent) : TVisibility<QLineEdit>(parent)
{
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

// ---------------------------------------------------------------- TButton

TButton::TButton(QWidget *parent) : TVisibility<QPushButton>(parent)
{
    setCursor(Qt::ArrowCursor);
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click()
{
    if (!isEnabled())
        return;
    if (OnClick)
        OnClick();
    if (ModalResult != 0) {
        if (auto *form = dynamic_cast<TForm *>(window()))
            form->setModalResult(ModalResult);
    }
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer();
    });
    restart();
}

void TTimer::setInterval(int milliseconds)
{
    interval_ = milliseconds;
    restart();
}

void TTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

// Like the classic timer, any change starts the interval anew.
void TTimer::restart()
{
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
