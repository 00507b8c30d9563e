/*
 * Builds the window that offers another version and decides whether the user may put it off.
 * showUpdateWindow creates the window, hands it the server's reply and only then shows it;
 * setUpdateInfo passes the verdict to setHasUpdate, which fills texts and flags and then lays out
 * text and buttons. Two flags steer the rest: with no offer, or with a forced one, a single button
 * remains, and closing a forced offer also runs the replaceable quit block. Confirming an offer
 * opens its address, if it has one, and closes the window unless the offer is forced.
 */
#include "settings/UpdateWindow.h"
#include "foundation/Shorthands.h"

#include "account/LoginRegisterWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSURL_Action.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "platform/Resources.h"
#include "shell/AppDelegate.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseIV.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTBaseScView.h"
#include "ui/NSScrollView_LT.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPalette>
#include <QWindow>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
constexpr double kButtonH = 32, kMargin = 16;
} // namespace

std::function<void()>& UpdateWindow::quitBlock()
{
    // exit(0) tells the event loop to end and then returns, so code after the call still runs. The
    // block is static and handed out by reference, so assigning to it changes it for every window.
    static std::function<void()> quit = [] { QCoreApplication::exit(0); };
    return quit;
}

UpdateWindow* UpdateWindow::showUpdateWindow(const QVariantMap& offer)
{
    auto* window = new UpdateWindow(QRectF(0, 0, 468, 284));
    window->setUpdateInfo(offer);
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (main && main->isVisible()) {
        window->showSheetAction();
    } else {
        // Logged out the main window is hidden: the offer is window-modal on the login window.
        AppDelegate* delegate = AppDelegate::sharedInstance();
        QWidget* login = delegate ? static_cast<QWidget*>(delegate->existingLoginWin()) : nullptr;
        const bool onLogin = login && login->isVisible();
        // Modality is set before the window is shown because Qt does not apply a change to a
        // visible window. With no visible login window to attach to, the whole application is
        // blocked instead.
        window->setWindowModality(onLogin ? Qt::WindowModal : Qt::ApplicationModal);
        window->showAction();
        // The native handle is there only once the window has been created on screen, so the login
        // window can become its transient parent only now. Window modality blocks that parent, and
        // hiding and showing again lets the new relation take effect.
        if (onLogin && window->windowHandle() && login->windowHandle()) {
            window->hide();
            window->windowHandle()->setTransientParent(login->windowHandle());
            window->show();
        }
    }
    return window;
}

UpdateWindow::UpdateWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    setWinTitle(lsk("LSK_5_1"));
    m_isForcibly = false;
    createView();
}

void UpdateWindow::createView()
{
    const double cw = continerView->width(), ch = continerView->height();
    // The release text scrolls in its own area above the buttons, so a long one is never cut.
    msgScroll = new LTBaseScView(continerView);
    // The 48 left free equals kMargin + kButtonH, so the area ends exactly at the top edge
    // placeButtons gives the buttons.
    setFrame(msgScroll, QRectF(0, 0, cw, ch - 48));
    msgScroll->setFrameShape(QFrame::NoFrame);
    msgScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette clear = msgScroll->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    msgScroll->setPalette(clear);
    msgScroll->viewport()->setAutoFillBackground(false);
    m_document = new QWidget;
    m_document->setAutoFillBackground(false);
    msgScroll->setWidget(m_document);
    NSScrollView_LT::lt_customScrollerV(msgScroll);
    downloadIcon = new LTBaseIV(m_document);
    downloadIcon->setImage(Resources::image(QStringLiteral("download"), 3));
    downloadIcon->setImageScaling(LTBaseIV::ScaleProportionallyUpOrDown);
    msgLab = new QLabel(m_document);
    msgLab->setFont(NSFont_LT::lt_autoFont(14));
    msgLab->setWordWrap(true);
    msgLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Characters such as "<" in the server's text stay literal; by default QLabel guesses whether
    // a text is rich text.
    msgLab->setTextFormat(Qt::PlainText);
    msgLab->setStyleSheet(QStringLiteral("color: %1;").arg(DayNightThemeManager::sharedData().Dark_Title().name()));
    cancleBtn = new LTPushButton(continerView);
    confirmBtn = new LTPushButton(continerView);
    for (LTPushButton* b : {cancleBtn, confirmBtn}) {
        b->setImagePosition(LTPushButton::NoImage);
        b->setFont(NSFont_LT::lt_autoFont(14));
        // A provisional frame; placeButtons sets the real one once the flags are known.
        setFrame(b, QRectF(kMargin, 0, 160, kButtonH));
    }
    cancleBtn->setTitle(lsk("LSK_5_5"));
    configColor_cancelBtn();
    confirmBtn->setTitle(lsk("LSK_5_4"));
    const auto& theme = DayNightThemeManager::sharedData();
    lt_layerRadius(confirmBtn, 2, theme.Blue_Title());
    confirmBtn->setContentTintColor(theme.White_Title());
    // The actions hold a QPointer, so one that runs after the window is destroyed does nothing.
    QPointer<UpdateWindow> self(this);
    cancleBtn->setAction([self](QWidget*) { if (self) self->hideAction(); });
    confirmBtn->setAction([self](QWidget*) { if (self) self->confirmBtnAction(); });
}

void UpdateWindow::configColor_cancelBtn()
{
    const auto& theme = DayNightThemeManager::sharedData();
    cancleBtn->setContentTintColor(theme.ColorTitle_CancleBtn());
    lt_layerRadius(cancleBtn, 2, theme.Border_CancleBtn(), 1);
}

void UpdateWindow::setUpdateInfo(const QVariantMap& info)
{
    // Stored first, because setHasUpdate reads the version, address and message from m_updateInfo.
    // An empty reply means no offer, and its version is not compared.
    m_updateInfo = info;
    qInfo().noquote() << QStringLiteral("shortVersionString_=%1").arg(appVersionString());
    // The server decides: any version other than the running one is offered (it may withdraw a release).
    const QString offered = NSDictionary_SafeObject::stringFoKey(info, QStringLiteral("v"));
    setHasUpdate(!info.isEmpty() && WindowCenter::offersUpdate(offered, appVersionString()));
}

void UpdateWindow::setHasUpdate(bool has)
{
    m_hasUpdate = has;
    if (has) {
        m_isForcibly = NSDictionary_SafeObject::boolFoKey(m_updateInfo, QStringLiteral("isForcibly"));
        m_url = NSDictionary_SafeObject::stringFoKey(m_updateInfo, QStringLiteral("url"));
        // The three-argument arg() fills all places in one pass, so a "%1" inside the release text
        // is left as it is.
        msgLab->setText(QStringLiteral("%1\n%2\n%3")
                            .arg(QStringLiteral("%1 %2").arg(lsk("LSK_5_2"), NSDictionary_SafeObject::stringFoKey(m_updateInfo, QStringLiteral("v"))),
                                 lsk("LSK_5_3"), NSDictionary_SafeObject::stringFoKey(m_updateInfo, QStringLiteral("message"))));
        confirmBtn->setTitle(lsk("LSK_5_4"));
    } else {
        // m_url keeps its former value here; confirmBtnAction tests m_hasUpdate first and so does
        // not open it.
        m_isForcibly = false;
        msgLab->setText(lsk("LSK_5_7"));
        confirmBtn->setTitle(lsk("LSK_5_6"));
    }
    layoutText();
    placeButtons();
}

void UpdateWindow::layoutText()
{
    // Icon at the right edge, text to its left from the top; the document grows with the text.
    // The area's own width less room for its scroller (its viewport is sized only once shown).
    const double width = msgScroll->width() - 12;
    // For an area 468 wide, width is 456 and the text 286, running from 40 to 326. The icon then
    // spans 336 to 416, leaving a gap of 10 before it and 40 after it.
    const double textW = width - 80 - 90;
    const double textH = msgLab->heightForWidth(int(textW));
    setFrame(msgLab, QRectF(40, 40, textW, std::max(0.0, double(textH))));
    // The document is never shorter than the area or than the icon with its margins (136). A text
    // 300 high needs 40 + 300 + 16 = 356, and it scrolls when that exceeds the area's height.
    const double docH = std::max({msgScroll->height() - 0.0, 40 + double(textH) + 16, 40.0 + 80 + 16});
    m_document->resize(int(width), int(docH));
    setFrame(downloadIcon, QRectF(width - 40 - 80, 40, 80, 80));
}

void UpdateWindow::placeButtons()
{
    const double cw = continerView->width(), y = continerView->height() - kMargin - kButtonH;
    // A window with nothing to offer also needs just one button, since confirming there merely
    // closes it.
    const bool single = !m_hasUpdate || m_isForcibly;
    cancleBtn->setVisible(!single);
    if (single) {
        setFrame(confirmBtn, QRectF(kMargin, y, cw - 2 * kMargin, kButtonH));
        return;
    }
    // The 48 is three margins: a width of 468 gives w = 210, with cancel from 16 to 226 and
    // confirm from 242 to 452.
    const double w = (cw - 48) / 2;
    setFrame(cancleBtn, QRectF(kMargin, y, w, kButtonH));
    setFrame(confirmBtn, QRectF(cw - kMargin - w, y, w, kButtonH));
}

void UpdateWindow::confirmBtnAction()
{
    if (m_hasUpdate && !m_url.isEmpty()) NSURL_Action::openUrl(m_url);  // http and https only
    // A forced offer stays open after its address is opened, because hideAction would quit the
    // client; the button can be pressed again.
    if (m_isForcibly && m_hasUpdate) return;
    hideAction();
}

void UpdateWindow::hideAction()
{
    // Worked out before the base call, since closing may release the window (releasedWhenClosed)
    // and its members must not be read afterwards. The quit step needs only this local and a
    // static function.
    const bool quit = m_isForcibly && m_hasUpdate;
    BaseWindow::hideAction();
    // A forced update cannot be skipped: closing it ends the client the normal way.
    if (quit && quitBlock()) quitBlock()();
}
