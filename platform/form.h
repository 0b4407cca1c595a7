// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A top-level window in the manner of a classic form: fixed client size,
// border style, stay-on-top, show/close-query/close events, key preview and
// modal showing with a modal result.
#pragma once

#include "platform/controls.h"
#include "platform/virtualkeys.h"

#include <QWidget>

#include <functional>

class QEventLoop;

enum TFormBorderStyle { bsSingle, bsDialog, bsNoBorder };
enum TCursor { crDefault = 0, crHourGlass = -11, crNo = -12 };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

int toVirtualKey(int qtKey);

namespace platform {
// The window a box about to be shown belongs to: the newest modal window on
// screen, else the main form when it is on screen. Shown with it as its
// transient parent, the box stays above it whatever the player clicks.
QWidget *popupParentFor(const QWidget *box);
// Makes the window system keep the top-level widget above its parent (none:
// a window of its own), on X11 and on Wayland alike.
void setTransientParent(QWidget *window, QWidget *parent);
// On X11, after the window is shown: the same for a window that is no dialog.
void markTransientOnX11(QWidget *window);
} // namespace platform

using TCloseQueryEvent = std::function<void(bool &canClose)>;
using TKeyEvent = std::function<void(int &key, TShiftState shift)>;

class TForm : public TControl<QWidget> {
public:
    TForm();
    ~TForm() override;

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    void setClientSize(int width, int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void setBorderStyle(TFormBorderStyle style, bool minimizeBox = false);
    void setStayOnTop(bool onTop);
    void setColor(const QColor &color);
    // Centred on the primary screen at the first showing only.
    bool ScreenCenter = false;
    // With key preview the form sees every key before the focused control.
    bool KeyPreview = false;

    // The outer window's size (frame included), as the window system has it;
    // Left and Top place the outer window too.
    int outerWidth() const { return frameGeometry().width(); }
    int outerHeight() const { return frameGeometry().height(); }

    void setCursorShape(int cursor);
    int CursorShape() const { return cursor_; }

    // A form that takes no input ignores the mouse and the keys, yet looks as
    // before: its controls keep their colours and the pointer keeps the
    // form's cursor.
    void setTakesInput(bool takes);
    bool takesInput() const { return inputBlock_ == nullptr; }

    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnClose;
    TKeyEvent OnKeyDown;
    std::function<void(QPainter &, const QRect &)> OnPaint;

    // Shows the form modally and returns its modal result once it closed.
    int ShowModal();
    // Asks the form to close: a modal form ends its modal showing with the
    // cancel result, once its close query allows it.
    void Close();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);

    // The window the form belongs to while it is shown modally.
    QWidget *PopupParent() const { return platform::popupParentFor(this); }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool canClose();
    bool handleKey(QKeyEvent *event);
    void previewChildren();

    int cursor_ = crDefault;
    QObject *inputBlock_ = nullptr;
    int modalResult_ = mrNone;
    bool modal_ = false;
    bool centred_ = false;
    bool closing_ = false;
    QEventLoop *loop_ = nullptr;
};
