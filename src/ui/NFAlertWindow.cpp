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

NFAlertWindow::NFAlertWindow(const QRectF& contentRect) : ServerAlertWindow(contentRect)
{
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

NFAlertWindow* NFAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                         Callback shut)
{
    return alert(getTipWindow(), title, message, btnTitle, std::move(btn), std::move(shut));
}

NFAlertWindow* NFAlertWindow::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                         Callback shut, const QString& tag)
{
    return alert(getTipWindow(tag), title, message, btnTitle, std::move(btn), std::move(shut), &tag);
}

NFAlertWindow* NFAlertWindow::getTipWindow()
{
    return qobject_cast<NFAlertWindow*>(shownWithClass("NFAlertWindow"));
}

NFAlertWindow* NFAlertWindow::getTipWindow(const QString& tag)
{
    return qobject_cast<NFAlertWindow*>(shownWithTag(tag));
}

void NFAlertWindow::shutWindow()
{
    if (NFAlertWindow* w = getTipWindow()) w->hideAction();
}

void NFAlertWindow::shutWindow(const QString& tag)
{
    if (NFAlertWindow* w = getTipWindow(tag)) w->hideAction();
}
