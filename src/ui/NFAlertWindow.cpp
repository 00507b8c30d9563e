#include "ui/NFAlertWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSAttributedString_LT.h"
#include "ui/LTThemeScrollBar.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Html.h"
#include "foundation/NSTextView_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>

#include <algorithm>

using namespace NSView_SaveImg;

NFAlertWindow::NFAlertWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    vw = lt_w(continerView);
    cvx = 30;
    cvw = vw - 60;
    titLab = wq_labF(QRectF(cvx, 24, cvw, 0), NSFont_LT::baseFontAuto(18, QFont::Normal), textColour(), kTextAlignCenter);
    titLab->minH = 0;
    titLab->setParent(continerView);
    msgLab = new QTextBrowser(continerView);
    LTThemeScrollBar::install(msgLab);
    msgLab->setReadOnly(true);
    msgLab->setOpenLinks(false);
    msgLab->setOpenExternalLinks(false);
    msgLab->setFrameShape(QFrame::NoFrame);
    msgLab->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgLab->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgLab->viewport()->setAutoFillBackground(false);
    msgLab->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    msgLab->document()->setDocumentMargin(0);
    msgLab->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    QPointer<NFAlertWindow> self(this);
    connect(msgLab, &QTextBrowser::anchorClicked, this, [self](const QUrl& url) { if (self) self->clickedOnLink(url); });
    sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->sureAction(); });
    sureBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    sureBtn->setParent(continerView);
}

QColor NFAlertWindow::textColour() const
{
    return DayNightThemeManager::sharedData().isDay() ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7);
}

void NFAlertWindow::config_htmlText()
{
    const auto& t = DayNightThemeManager::sharedData();
    LTAttributedString text =
        NSString_LTABStr::lt_ABStrFromHtml(msg, 9, NSFont_LT::baseFontAuto(16, QFont::Normal), std::nullopt, true);
    // Only the colour is added: fonts (bold words), links and the centred paragraphs stay.
    LTTextAttributes colour;
    colour.foregroundColor = t.Dark_Title();
    text.addAttributes(text.fullRange(), colour);
    NSTextView_LT::lt_showABStr(msgLab, text, t.Blue_Title());
    m_msgH = NSAttributedString_LT::lt_boundingH(text, cvw) + 24;
}

void NFAlertWindow::configTitleAndMessage()
{
    empty_tit = NSString_LTABStr::lt_emptyString(tit);
    empty_msg = NSString_LTABStr::lt_emptyString(msg);
    titLab->setTextColor(textColour());
    // The label grows to its text at the content width; a re-colouring keeps the laid-out frame.
    const QRectF laidOut = frame(titLab);
    titLab->setText(empty_tit ? QString() : tit);
    if (laidOut.height() > 0) setFrame(titLab, laidOut);
    if (!empty_msg) config_htmlText();
    else {
        msgLab->clear();
        m_msgH = 0;
    }
}

void NFAlertWindow::configMO()
{
    configTitleAndMessage();
    sureBtn->setTitle(btnTit);
    // Title, message and button from the top, then the window follows the button.
    double titleBottom = 24;
    if (empty_tit) {
        setFrame(titLab, QRectF(cvx, 24, cvw, 0));
        titLab->hide();
    } else {
        titLab->show();
        setFrame(titLab, QRectF(cvx, 24, cvw, 0));
        titLab->setText(tit);
        titleBottom = lt_yh(titLab);
    }
    if (empty_msg) {
        setFrame(msgLab, QRectF(cvx, titleBottom, cvw, 0));
        msgLab->hide();
    } else {
        msgLab->show();
        const double top = titleBottom + (empty_tit ? 0 : 12);
        m_msgH = std::max(48.0, m_msgH);
        setFrame(msgLab, QRectF(cvx, top, cvw, m_msgH));
    }
    setFrame(sureBtn, QRectF(cvx, lt_yh(msgLab) + 24, cvw, 30));
    changeWindowH(lt_yh(sureBtn) + 30 + 24, vw);
}

void NFAlertWindow::closeAction()
{
    const Callback callback = shutBlock;
    QPointer<NFAlertWindow> self(this);
    if (callback) callback();
    if (self && showing) hideAction();
}

void NFAlertWindow::sureAction()
{
    const Callback callback = btnBlock;
    if (callback) callback();
}

void NFAlertWindow::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}

void NFAlertWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void NFAlertWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    configTitleAndMessage();
    NSButton_LTInit::lt_setTitleColor(sureBtn, QColor(0xFF, 0xFF, 0xFF));
    lt_layerRadius(sureBtn, 3, t.isDay() ? QColor(0x3D, 0x56, 0xFF) : QColor(0x47, 0x90, 0xFF));
}

void NFAlertWindow::changeLanguage()
{
    setWinTitle(QString());
    configMO();
}

void NFAlertWindow::clickedOnLink(const QUrl& link)
{
    // The link as the message wrote it: a parsed address loses the case of its host part, which
    // in-app links use as their command, so the href of the server's HTML is taken when it matches.
    static const QRegularExpression href(QStringLiteral(R"re(href\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(msg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString written = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        if (QUrl(written.trimmed()) == link) {
            showURLWindow(written);
            return;
        }
    }
    showURLWindow(link.toString(QUrl::FullyEncoded));
}

WebWindow* NFAlertWindow::showURLWindow(const QString& link)
{
    const QString text = link.trimmed();
    if (!NSString_LTABStr::lt_notemptyString(text)) return nullptr;
    if (SchemeCenter::isInAppLink(text)) {
        SchemeCenter::handleLink(text);
        return nullptr;
    }
    return WindowCenter::showLinkWebWindow(text);
}

NFAlertWindow* NFAlertWindow::present(NFAlertWindow* w, const QString& title, const QString& message, const QString& btnTitle,
                                      Callback btn, Callback shut)
{
    w->btnBlock = std::move(btn);
    w->shutBlock = std::move(shut);
    w->tit = title;
    w->msg = message;
    w->btnTit = btnTitle;
    w->configMO();
    w->showing = true;
    w->showAction();
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

NFAlertWindow* NFAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                         Callback shut)
{
    NFAlertWindow* w = getTipWindow();
    if (!w) w = new NFAlertWindow(QRectF(0, 0, 330, 282));
    return present(w, title, message, btnTitle, std::move(btn), std::move(shut));
}

NFAlertWindow* NFAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                         Callback shut, const QString& tag)
{
    NFAlertWindow* w = getTipWindow(tag);
    if (!w) w = new NFAlertWindow(QRectF(0, 0, 330, 282));
    w->stringTag = tag;
    return present(w, title, message, btnTitle, std::move(btn), std::move(shut));
}

NFAlertWindow* NFAlertWindow::getTipWindow()
{
    return qobject_cast<NFAlertWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("NFAlertWindow")));
}

NFAlertWindow* NFAlertWindow::getTipWindow(const QString& tag)
{
    return qobject_cast<NFAlertWindow*>(LTPublicData::sharedData().windowWithStringTag(tag));
}

void NFAlertWindow::shutWindow()
{
    if (NFAlertWindow* w = getTipWindow()) w->hideAction();
}

void NFAlertWindow::shutWindow(const QString& tag)
{
    if (NFAlertWindow* w = getTipWindow(tag)) w->hideAction();
}
