// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/form.h"

#include "platform/application.h"
#include "platform/services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

int toVirtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_F4:
        return VK_F4;
    default:
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return qtKey; // letters share their codes
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qtKey;
        // Any other key still reaches the handlers, under a code none tests.
        return qtKey == 0 || qtKey == Qt::Key_unknown ? 0 : VK_OTHER;
    }
}

TForm::TForm() : TControl<QWidget>(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setBorderStyle(bsSingle);
}

TForm::~TForm() = default;

void TForm::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void TForm::setBorderStyle(TFormBorderStyle style, bool minimizeBox)
{
    Qt::WindowFlags flags = windowFlags() & Qt::WindowStaysOnTopHint;
    switch (style) {
    case bsNoBorder:
        flags |= Qt::Window | Qt::FramelessWindowHint;
        break;
    case bsDialog:
        flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
        flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        break;
    }
    setWindowFlags(flags);
}

void TForm::setStayOnTop(bool onTop)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
}

void TForm::setColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::setCursorShape(int cursor)
{
    cursor_ = cursor;
    setCursor(platform::cursorFor(cursor));
}

namespace {
bool isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Swallows the input meant for one form and its controls while it lives.
class InputBlock : public QObject {
public:
    explicit InputBlock(QWidget *form) : QObject(form), form_(form)
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return isInput(event) && watched->isWidgetType() &&
               static_cast<QWidget *>(watched)->window() == form_;
    }

private:
    QWidget *form_;
};
} // namespace

void TForm::setTakesInput(bool takes)
{
    if (takes == takesInput())
        return;
    if (takes) {
        delete inputBlock_;
        inputBlock_ = nullptr;
    } else {
        inputBlock_ = new InputBlock(this);
    }
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    // Before the window is shown, so that the window system learns whose
    // box it is as it maps it (Wayland takes the parent at that moment).
    platform::setTransientParent(this, PopupParent());
    windowHandle()->installEventFilter(this);
    modal_ = true;
    setWindowModality(Qt::ApplicationModal);
    show();
    platform::markTransientOnX11(this);
    raise();
    activateWindow();
    if (platform::services().modalShown) {
        QTimer::singleShot(0, this, [this] {
            if (modal_ && isVisible())
                platform::services().modalShown(*this);
        });
    }
    for (;;) {
        if (modalResult_ == mrNone && !platform::terminating()) {
            QEventLoop loop;
            loop_ = &loop;
            loop.exec();
            loop_ = nullptr;
        }
        // A game that is ending takes no answer from anyone.
        if (platform::terminating()) {
            modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone && canClose())
            break;
        modalResult_ = mrNone;
    }
    const int result = modalResult_;
    if (OnClose)
        OnClose();
    hide();
    modal_ = false;
    setWindowModality(Qt::NonModal);
    return result;
}

QWidget *platform::popupParentFor(const QWidget *box)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != box && modal->isVisible())
        return modal;
    QWidget *main = platform::mainForm();
    if (main && main != box && main->isVisible())
        return main;
    return nullptr;
}

void platform::setTransientParent(QWidget *window, QWidget *parent)
{
    // winId() makes the native windows, and with them their handles.
    if (!window->windowHandle())
        window->winId();
    if (parent && !parent->windowHandle())
        parent->winId();
    window->windowHandle()->setTransientParent(parent ? parent->windowHandle() : nullptr);
}

void platform::markTransientOnX11(QWidget *window)
{
    // Qt's X11 platform names the parent of dialogs only, and takes the name
    // away from other windows as it maps them. The game's boxes are plain
    // windows (GNOME glues a modal dialog to its parent's top edge), so
    // their WM_TRANSIENT_FOR is set here, once they are shown.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow *handle = window->windowHandle();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !handle || window->windowType() == Qt::Dialog)
        return;
    const auto id = static_cast<xcb_window_t>(handle->winId());
    if (const QWindow *parent = handle->transientParent()) {
        const auto parentId = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &parentId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

void TForm::setModalResult(int result)
{
    modalResult_ = result;
    if (loop_ && result != mrNone)
        loop_->quit();
}

void TForm::Close()
{
    if (modal_)
        setModalResult(mrCancel);
    else
        close();
}

bool TForm::canClose()
{
    bool allowed = true;
    if (OnCloseQuery)
        OnCloseQuery(allowed);
    return allowed;
}

// A click on a window behind a modal box gives that window the keyboard on
// Wayland and on some X11 window managers; the box takes it back, so what the
// player types goes on reaching it.
bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != this && modal->isVisible() && !modal->isActiveWindow()) {
            QTimer::singleShot(0, modal, [modal] {
                if (modal->isVisible() && QApplication::activeModalWidget() == modal) {
                    modal->raise();
                    modal->activateWindow();
                }
            });
        }
    }
    return TControl<QWidget>::event(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        if (OnShow)
            OnShow();
        if (ScreenCenter && !centred_) {
            centred_ = true;
            const QSize screen = platform::services().screen->size();
            move(qMax(0, (screen.width() - outerWidth()) / 2),
                 qMax(0, (screen.height() - outerHeight()) / 2));
        }
        if (KeyPreview)
            previewChildren();
    }
    QWidget::showEvent(event);
}

// A close request from the window system (the close box, Alt+F4) goes
// through the same close query as the form's own Close.
void TForm::closeEvent(QCloseEvent *event)
{
    if (modal_) {
        event->ignore();
        setModalResult(mrCancel);
        return;
    }
    if (closing_ || !canClose()) {
        event->ignore();
        return;
    }
    closing_ = true;
    if (OnClose)
        OnClose();
    closing_ = false;
    event->accept();
    if (platform::mainForm() == this)
        platform::beginTermination();
}

void TForm::previewChildren()
{
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()) {
        // A Wayland compositor activates only a window it shows: the request
        // made at the showing is made again once the box is on screen.
        if (event->type() == QEvent::Expose && modal_ && windowHandle()->isExposed() &&
            !isActiveWindow())
            activateWindow();
        return false;
    }
    if (KeyPreview && event->type() == QEvent::KeyPress && watched != this) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        int key = toVirtualKey(keyEvent->key());
        if (OnKeyDown && key != 0) {
            OnKeyDown(key, keyEvent->modifiers());
            if (key == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

bool TForm::handleKey(QKeyEvent *event)
{
    int key = toVirtualKey(event->key());
    // Keys that reach the form itself; with key preview the children's keys
    // were shown to the form already.
    if (OnKeyDown && key != 0 &&
        (!KeyPreview || focusWidget() == nullptr || focusWidget() == this)) {
        OnKeyDown(key, event->modifiers());
        if (key == 0)
            return true;
    }
    if (key == VK_F4 && (event->modifiers() & Qt::AltModifier)) {
        close();
        return true;
    }
    const auto buttons = findChildren<TButton *>();
    if (key == VK_RETURN) {
        if (auto *focused = dynamic_cast<TButton *>(focusWidget())) {
            focused->Click();
            return true;
        }
        for (TButton *button : buttons) {
            if (button->Default && button->isEnabled()) {
                button->Click();
                return true;
            }
        }
    }
    if (key == VK_ESCAPE) {
        for (TButton *button : buttons) {
            if (button->Cancel && button->isEnabled()) {
                button->Click();
                return true;
            }
        }
    }
    return false;
}

void TForm::paintEvent(QPaintEvent *event)
{
    if (OnPaint) {
        QPainter painter(this);
        OnPaint(painter, event->rect());
    }
}
