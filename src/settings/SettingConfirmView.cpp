/*
 * Shows a card over the front window and runs the callback of the button that was pressed.
 * alertTitle() finds the front window's sheet by its string tag or makes one, replaces its texts
 * and callbacks and shows it. The three buttons go through finish(), which hides the sheet before
 * it runs the callback. hideAction() clears the tag and detaches the sheet, so the next
 * alertTitle() builds a new one. configConstraints() computes the whole layout and has to run
 * after each change of text or size.
 */
#include "settings/SettingConfirmView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/DomainConfig.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "web/BaseWebView.h"

#include <QDebug>
#include <QLabel>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {

const QString kTag = QStringLiteral("SettingConfirmView");
constexpr double kTopH = 24, kWebH = 225, kBtnStripH = 54;
// The least of the terms page kept in a short window (the page scrolls), and the room left above and
// below the card there.
constexpr double kMinWebH = 60, kFitMargin = 12;

bool isDay() { return DayNightThemeManager::sharedData().isDay(); }
// The theme is read at the moment of the call, so a colour taken here goes stale on a theme
// change; changeThemeColor() fetches them again.
QColor hex(const char* day, const char* night) { return NSColor_LT::colorFromHexAlphaString(QLatin1String(isDay() ? day : night)); }
QColor textColour() { return hex("#0F172F", "#F2F4F7"); }

// A clear button that takes the clicks beside the card.
LTPushButton* clearButton(QWidget* parent)
{
    auto* b = new LTPushButton(parent);
    b->setImagePosition(LTPushButton::NoImage);
    b->setAction([](QWidget*) {});
    return b;
}

// Measures the text wrapped to titw (293) and caps it at 15 lines. An empty text gives 0, so a
// missing headline takes no height, while the gaps around it stay.
double labelHeight(const QLabel* label, const QString& text)
{
    if (text.isEmpty()) return 0;
    const QFontMetrics fm(label->font());
    return std::min(fm.boundingRect(QRect(0, 0, int(SettingConfirmView::titw), 10000), Qt::TextWordWrap | Qt::AlignHCenter, text).height(),
                    fm.lineSpacing() * 15);
}

} // namespace

SettingConfirmView* SettingConfirmView::getTipWindow()
{
    QWidget* front = LTPublicData::sharedData().frontWinView();
    return front ? qobject_cast<SettingConfirmView*>(viewWithStringTag(front, kTag)) : nullptr;
}

void SettingConfirmView::shutWindow()
{
    // The sheet may lie in a window that is no longer in front. The post reaches such a sheet
    // through the observer added in createView().
    if (SettingConfirmView* sheet = getTipWindow()) sheet->hideAction();
    else NotificationCenter::defaultCenter().post(NFCK_Shut_SettingConfirmView);
}

QString SettingConfirmView::pageUrl(uint typ)
{
    // Type 0 asks for mode=2; types 1 and 2 share mode=1. SettingWindow::explanationUrl() builds
    // the same address and has to stay in step.
    return QStringLiteral("%1%2?mode=%3")
        .arg(DomainConfig::sharedData().static_domain_url_iOS(), QStringLiteral("activity/withdraw/banner/disclaimer_pc.html"),
             typ == 0 ? QStringLiteral("2") : QStringLiteral("1"));
}

// Cancel and close get no callback here, so they only hide the sheet.
SettingConfirmView* SettingConfirmView::alertTitle(uint typ, Action btnBlock) { return alertTitle(typ, nullptr, std::move(btnBlock), nullptr); }

SettingConfirmView* SettingConfirmView::alertTitle(uint typ, Action canceBlock, Action btnBlock, Action shutBlock)
{
    SettingConfirmView* sheet = getTipWindow();
    // A sheet that is still open is reused: its callbacks are replaced below and the earlier ones
    // are dropped without being run.
    if (!sheet) {
        sheet = new SettingConfirmView();
        setStringTag(sheet, kTag);
    }
    sheet->typ = typ;
    sheet->canceBlock = std::move(canceBlock);
    sheet->btnBlock = std::move(btnBlock);
    sheet->shutBlock = std::move(shutBlock);
    switch (typ) {
    case 0: sheet->tit = lsk("LSK_3_199"); sheet->tit2 = lsk("LSK_3_201"); break;
    case 1: sheet->tit = lsk("LSK_3_198"); sheet->tit2 = lsk("LSK_3_201"); break;
    case 2: sheet->tit = lsk("LSK_3_198"); sheet->tit2 = lsk("LSK_3_243"); break;
    default: sheet->tit.clear(); sheet->tit2.clear(); break;
    }
    sheet->msg = pageUrl(typ);
    sheet->canceTit = lsk("LSK_3_203");
    sheet->btnTit = lsk("LSK_3_202");
    // The widgets take their texts from the fields, so this has to follow all the assignments
    // above.
    sheet->configMO();
    sheet->showing = true;
    sheet->showAction();
    return sheet;
}

SettingConfirmView::SettingConfirmView() : LTBaseView(nullptr)
{
    QWidget* front = LTPublicData::sharedData().frontWinView();
    setGeometry(front ? front->rect() : QRect());
    createView();
}

SettingConfirmView::~SettingConfirmView()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    // This blocker is a child of the main window's content, not of the sheet, so it is not
    // destroyed with the sheet. The QPointer is null if the main window has already deleted it.
    if (clearBgBtn2) clearBgBtn2->deleteLater();
}

void SettingConfirmView::createView()
{
    clearBgBtn = clearButton(this);
    cv = new LTBaseView(this);
    m_topView = new QWidget(cv);
    m_topTit = new QLabel(m_topView);
    m_topTit->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    closeBtn = new LTPushButton(m_topView);
    closeBtn->setImagePosition(LTPushButton::ImageOnly);
    titLab = new QLabel(cv);
    titLab2 = new QLabel(cv);
    for (QLabel* l : {titLab, titLab2}) {
        l->setFont(NSFont_LT::baseFontAuto(18, QFont::Normal));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
    }
    m_msgBg = new QWidget(cv);
    msgLab = new BaseWebView(QRectF(0, 0, cvw, kWebH), m_msgBg);
    // The page stays hidden until its load has finished, so the plain background shows in the
    // meantime.
    msgLab->hide();
    QPointer<SettingConfirmView> self(this);
    msgLab->loadFinishBlock = [self] { if (self) self->msgLab->show(); };
    cancelBtn = new LTPushButton(cv);
    sureBtn = new LTPushButton(cv);
    for (LTPushButton* b : {cancelBtn, sureBtn}) {
        b->setImagePosition(LTPushButton::NoImage);
        b->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    }
    closeBtn->setAction([self](QWidget*) { if (self) self->closeAction(); });
    cancelBtn->setAction([self](QWidget*) { if (self) self->cancelAction_(); });
    sureBtn->setAction([self](QWidget*) { if (self) self->sureAction_(); });
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Shut_SettingConfirmView, [self](const Notification&) { if (self) self->hideAction(); });
    // Comes last because it reaches every label and button made above. The message is still empty
    // here, so no page is loaded yet.
    configText();
}

void SettingConfirmView::configText()
{
    m_topTit->setText(lsk("LSK_3_197"));
    configMO();
}

void SettingConfirmView::configTitleAndMessage()
{
    titLab->setText(tit);
    titLab2->setText(tit2);
    if (!msg.isEmpty()) {
        m_loadedUrl = msg;
        msgLab->setUrl(msg);
    }
}

void SettingConfirmView::configMO()
{
    configTitleAndMessage();
    cancelBtn->setTitle(canceTit);
    sureBtn->setTitle(btnTit);
    configConstraints();
}

void SettingConfirmView::configConstraints()
{
    setFrame(clearBgBtn, QRectF(rect()));
    const double h1 = labelHeight(titLab, tit), h2 = labelHeight(titLab2, tit2);
    double y = kTopH + 18;
    setFrame(titLab, QRectF(titx, y, titw, h1));
    y += h1 + 12;
    setFrame(titLab2, QRectF(titx, y, titw, h2));
    y += h2 + 18;
    // In a window shorter than the card (a detached records window) the page gives up height, so that
    // the buttons stay inside the window.
    const double webH = std::clamp(height() - 2 * kFitMargin - (y + 12 + kBtnStripH), kMinWebH, kWebH);
    // With both headlines 24 high, y is 120 here. A window 400 high leaves 400 - 24 - 186 = 190
    // for the page, which makes a card of 376 with 12 above and below. From a height of 435 up the
    // page keeps its full 225; below 270 it stays at 60 and the margins shrink.
    setFrame(m_msgBg, QRectF(cvx, y, cvw, webH + 12));
    setFrame(msgLab, QRectF(0, 0, cvw, webH));
    y += webH + 12;
    // Two equal buttons and three gaps of 12 fill the card: (375 - 36) / 2 = 169.5 each.
    const double bw = (vw - 3 * 12) / 2;
    setFrame(cancelBtn, QRectF(12, y + 12, bw, kBtnStripH - 24));
    setFrame(sureBtn, QRectF(vw - 12 - bw, y + 12, bw, kBtnStripH - 24));
    const double cardH = y + kBtnStripH;
    setFrame(cv, QRectF((width() - vw) / 2, (height() - cardH) / 2, vw, cardH));
    setFrame(m_topView, QRectF(0, 0, vw, kTopH));
    setFrame(closeBtn, QRectF(vw - kTopH, 0, kTopH, kTopH));
    setFrame(m_topTit, QRectF(12, 0, vw - kTopH - 12 - 12, kTopH));
}

void SettingConfirmView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configConstraints();
}

QString SettingConfirmView::closeImageName() { return isDay() ? QStringLiteral("DL_Closed") : QStringLiteral("B_DL_Closed"); }

// showAction() calls this on each showing, so createView() sets no colours. It ends by setting the
// page address again, so a theme change also loads the page anew.
void SettingConfirmView::changeThemeColor()
{
    const auto& theme = DayNightThemeManager::sharedData();
    lt_layerRadius(cv, 3, theme.White_MainBG3());
    lt_layerShadowOffset(cv, QSizeF(0, 0), isDay() ? QColor(15, 23, 46, 77) : QColor(0, 0, 0, 128), 8);
    setLt_bgColor(m_topView, theme.WinBar_BG());
    closeBtn->setImage(Resources::image(closeImageName()));
    const QString text = QStringLiteral("color: %1;").arg(textColour().name());
    for (QLabel* l : {m_topTit, titLab, titLab2}) l->setStyleSheet(text);
    setLt_bgColor(m_msgBg, hex("#F8F9FB", "#26282D"));
    cancelBtn->setContentTintColor(textColour());
    lt_layerRadius(cancelBtn, 3, hex("#C0C8D7", "#67707C"), 1);
    sureBtn->setContentTintColor(Qt::white);
    lt_layerRadius(sureBtn, 3, hex("#2E62FF", "#4790FF"));
    // The page follows the theme through its standard parameters.
    configTitleAndMessage();
}

void SettingConfirmView::changeLanguage() { configText(); }

void SettingConfirmView::showAction()
{
    showing = true;
    auto& hub = LTPublicData::sharedData();
    QWidget* front = hub.frontWinView();
    if (!front) {
        qInfo() << "one-click notice: no front window to show it in";
        return;
    }
    // Qt hides a widget when its parent is set, so show() has to come after this.
    setParent(front);
    setGeometry(front->rect());
    show();
    raise();
    changeThemeColor();
    QWidget* mainView = LTPublicData::contentViewOf(hub.keyWindow.data());
    // When the front window is not the main one, the main window's content gets a blocker of its
    // own, raised above its other views, so that it takes no clicks while the notice is open.
    if (front && mainView && mainView != front) {
        if (!clearBgBtn2) clearBgBtn2 = clearButton(mainView);
        clearBgBtn2->setParent(mainView);
        clearBgBtn2->setGeometry(mainView->rect());
        clearBgBtn2->show();
        clearBgBtn2->raise();
    }
}

void SettingConfirmView::hideAction()
{
    showing = false;
    hide();
    clearBgBtn->hide();
    if (clearBgBtn2) {
        clearBgBtn2->hide();
        clearBgBtn2->deleteLater();
    }
    // Without the tag getTipWindow() no longer finds this sheet, even while the object still
    // exists.
    setStringTag(this, QString());
    lt_removeFromSuperview(this);
}

void SettingConfirmView::finish(const Action& action)
{
    // The argument refers to a callback stored in the sheet itself. The copy keeps it callable
    // whatever happens to the sheet in hideAction(), and after that call no member is touched. A
    // callback that opens another notice gets a fresh sheet, since this one has lost its tag.
    const Action run = action;
    hideAction();
    if (run) run();
}

void SettingConfirmView::closeAction() { finish(shutBlock); }
void SettingConfirmView::cancelAction_() { finish(canceBlock); }
void SettingConfirmView::sureAction_() { finish(btnBlock); }
