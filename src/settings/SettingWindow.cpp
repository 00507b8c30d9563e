// The settings window: a tab column and two panes. General: language, theme and rise colour; Trade
// (logged in only): one-click trading for the normal and the quick entry and net or gross P/L.
// Showing a pane only selects its rows from the stored switches; a click on a row stores the
// switch (and sends its record or request).
#include "settings/SettingWindow.h"
#include "foundation/Shorthands.h"

#include "settings/SettingConfirmView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/DomainConfig.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"
#include "shell/WindowCenter.h"
#include "ui/ChooseStringView.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQIconTitleView.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <QDebug>
#include <QFontMetricsF>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

const QString kTag = QStringLiteral("SettingWindow");
constexpr double kTabW = 102, kRowH = 48, kTitleH = 38, kLanguageRowH = 42, kListMaxH = 270;
// A tab's tag is kCommenTag plus its pane index: 10 is pane 0 and 11 is pane 1. showAction() and
// tapTabrItemAction() convert between the two by that sum, so the tags have to stay consecutive.
constexpr int kTradeTag = 11, kCommenTag = 10;

bool dayTheme() { return DayNightThemeManager::sharedData().isDay(); }
QImage img(const QString& name) { return Resources::image(name, 2); }
// Read anew at each use, because the texts, the records and the request code of the normal entry
// all depend on the mode.
bool newTradeMode() { return LTPublicData::sharedData().isNewTradeMode; }

// A section title: a title-only button with an integer tag.
LTPushButton* tipLabel(QWidget* parent, const QFont& font, long long tag, const QRectF& frame)
{
    LTPushButton* b = NSButton_LTInit::lt_labFont(font);
    b->setParent(parent);
    setATag(b, tag);
    setFrame(b, frame);
    return b;
}

WQIconTitleView* radioRow(QWidget* parent, const QRectF& frame, std::function<void()> tap)
{
    auto* row = new WQIconTitleView(frame, parent);
    row->tapAction = std::move(tap);
    return row;
}

WQLabel* descLabel(QWidget* parent, const QFont& font, const QRectF& frame)
{
    WQLabel* l = wq_labF(frame, font, DayNightThemeManager::sharedData().Light_Title(), kTextAlignLeft);
    l->setParent(parent);
    l->minH = 0;
    return l;
}

// Height of the text wrapped to the given width, rounded up so that a fraction of a pixel does not
// cut the last line. An empty text gives 0.
double textHeight(const QString& text, const QFont& font, double width)
{
    if (text.isEmpty()) return 0;
    const QFontMetricsF fm(font);
    return std::ceil(fm.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text).height());
}

} // namespace

// ---------------------------------------------------------------- class operations of the window

SettingWindow* SettingWindow::showView()
{
    // The string tag keeps this to one settings window: a second call finds the open one and shows
    // it again.
    auto* window = qobject_cast<SettingWindow*>(LTPublicData::sharedData().windowWithStringTag(kTag));
    if (!window) {
        window = new SettingWindow(QRectF(0, 0, 660, 513));
        window->stringTag = kTag;
    }
    window->showAction();
    return window;
}

// Code 0 gives mode=2, codes 1 and 2 give mode=1. These are the same codes that showConfirmView()
// and reqSetYJJY() receive: 0 and 2 for the normal entry in the old and the new mode, 1 for the
// quick entry.
QString SettingWindow::explanationUrl(int code)
{
    return QStringLiteral("%1%2?mode=%3")
        .arg(DomainConfig::sharedData().static_domain_url_iOS(), QStringLiteral("activity/withdraw/banner/disclaimer_pc.html"),
             code == 0 ? QStringLiteral("2") : QStringLiteral("1"));
}

WebWindow* SettingWindow::showURLWindow(const QString& url)
{
    if (url.isEmpty()) return nullptr;
    // The address itself is the window's tag, so opening the same page again reuses its window,
    // while another address gets a window of its own.
    auto* window = qobject_cast<WebWindow*>(LTPublicData::sharedData().windowWithStringTag(url));
    if (!window) {
        window = new WebWindow(QRectF(0, 0, 720, 450));
        window->stringTag = url;
    }
    window->showAction();
    window->setUrl(url);
    window->setCenterTitle(QStringLiteral(""));
    window->showSimpleType();
    return window;
}

// ---------------------------------------------------------------- building

SettingWindow::SettingWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    // The fonts and curIdx have to be set before createView(): the section titles are made with
    // tipFont, and configShowView() picks the pane by curIdx.
    tipFont = NSFont_LT::baseFontAuto(18, QFont::DemiBold);
    descFont = NSFont_LT::baseFontAuto(14, QFont::Normal);
    curIdx = 0;
    setCenterTitle(lsk("LSK_5_43"));
    // Parallel lists: the name and the code of a language share one index, which chooseAction()
    // relies on.
    languageNames = WQLanguage::locLanguagesNames();
    languageCodes = WQLanguage::locLanguagesCodes();
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    QPointer<SettingWindow> self(this);
    // The normal entry's notice answered elsewhere: the rows follow the stored switch.
    nc.addObserver(this, NFCK_SetYjjy_jd, [self](const Notification& n) {
        // The Trade rows are null until that pane is first made; it then reads the stored switch
        // itself, so nothing is lost by returning. The field and the rows are set directly,
        // because setIsOpen_jd() would store the switch and send the request again.
        if (!self || !self->jdBtn_L) return;
        self->isOpen_jd = n.object.toBool();
        self->selectPair(self->jdBtn_L, self->jdBtn_R, self->isOpen_jd);
    });
}

SettingWindow::~SettingWindow() { NotificationCenter::defaultCenter().removeObserver(this); }

void SettingWindow::createView()
{
    setLt_bgColor(continerView, DayNightThemeManager::sharedData().White_MainBG3());
    // Both the tab column and the General pane have to exist before configShowView(), which uses
    // the pane without a null test.
    createTabBar();
    createCommentSettingView();
    configShowView();
}

void SettingWindow::createTabBar()
{
    tabbarView = new LTBaseView(QRectF(0, 0, kTabW, lt_h(continerView)), continerView);
    // Each entry holds the address of the member to fill, so one loop makes both tabs. The second
    // tab starts at 21 + 54 + 12 = 87, which leaves a gap of 12.
    struct Item { LeftItemView** field; double y; const char* img; const char* imgSel; int tag; };
    const Item items[] = {{&commenItem, 21, "comment_set0", "comment_set1", kCommenTag},
                          {&tradeItem, 21 + 54 + 12, "trade_set0", "trade_set1", kTradeTag}};
    QPointer<SettingWindow> self(this);
    for (const Item& it : items) {
        auto* item = new LeftItemView(QRectF(0, it.y, kTabW, 54), tabbarView);
        item->setImg(QLatin1String(it.img));
        item->setImgSel(QLatin1String(it.imgSel));
        item->setShowLab(true);
        setATag(item, it.tag);
        item->tapAction = [self](long long tag) { if (self) self->tapTabrItemAction(tag); };
        *it.field = item;
    }
    commenItem->setIsSelect(true);
}

void SettingWindow::createCommentSettingView()
{
    // Two equal columns with 18 at each side and 12 between them, 48 together. A content width of
    // 660 gives cw = 558 and r = 255; the right column starts at 30 + 255 = 285 and ends at 540,
    // again 18 from the edge.
    const double cw = lt_w(continerView) - kTabW, r = (cw - 48) / 2;
    commenSettingView = new LTBaseView(QRectF(kTabW, 0, cw, lt_h(continerView)), continerView);
    QWidget* v = commenSettingView;
    QPointer<SettingWindow> self(this);
    double y = 0;
    languageTipLab = tipLabel(v, tipFont, 20, QRectF(18, y, cw - 36, kTitleH));
    languageBtn = radioRow(v, QRectF(18, y + kTitleH, r, kLanguageRowH), [self] { if (self) self->showLanguageChooseView(); });
    // Each section moves y on by its title, its row and a gap of 18: the language section starts
    // at 0, the theme section at 98 and the rise colour section at 202.
    y += kTitleH + kLanguageRowH + 18;
    themeTipLab = tipLabel(v, tipFont, 21, QRectF(18, y, cw - 36, kTitleH));
    themeDayBtn = radioRow(v, QRectF(18, y + kTitleH, r, kRowH), [self] {
        if (!self) return;
        TrackManager::track(QStringLiteral("27_1_2"));
        // setIsDay() only keeps the choice and moves the selection; changeTheme() is the call that
        // switches the theme.
        self->setIsDay(true);
        DayNightThemeManager::sharedData().changeTheme(true);
    });
    themeNightBtn = radioRow(v, QRectF(30 + r, y + kTitleH, r, kRowH), [self] {
        if (!self) return;
        TrackManager::track(QStringLiteral("27_1_3"));
        self->setIsDay(false);
        DayNightThemeManager::sharedData().changeTheme(false);
    });
    y += kTitleH + kRowH + 18;
    upDownTipLab = tipLabel(v, tipFont, 22, QRectF(18, y, cw - 36, kTitleH));
    // Shared by both rise colour rows. The value is stored before the post, so an observer that
    // reads redUpValue() during the notification gets the new one.
    auto riseColour = [self](bool redUp, const char* event) {
        if (!self) return;
        TrackManager::track(QLatin1String(event));
        self->setIsRedUp(redUp);
        SettingWindow::setRedUpValue(redUp);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
    };
    redUpBtn = radioRow(v, QRectF(18, y + kTitleH, r, kRowH), [riseColour] { riseColour(true, "27_1_4"); });
    greenUpBtn = radioRow(v, QRectF(30 + r, y + kTitleH, r, kRowH), [riseColour] { riseColour(false, "27_1_7"); });
    languageBtn->setTitle(WQLanguage::curAppLanguage());
    setIsDay(dayTheme());
    setIsRedUp(SettingWindow::redUpValue());
}

// Builds the pane with starting frames. From the quick trading section down the y values are
// provisional: configFrame_TradeSetting() stacks those parts again by the measured text heights.
void SettingWindow::createTradeSettingView()
{
    const double cw = lt_w(continerView) - kTabW, r = (cw - 48) / 2;
    tradeSettingView = new LTBaseView(QRectF(kTabW, 0, cw, lt_h(continerView)), continerView);
    QWidget* v = tradeSettingView;
    QPointer<SettingWindow> self(this);
    tradeTipLab = tipLabel(v, NSFont_LT::baseFontAuto(18, QFont::Medium), 20, QRectF(18, 0, cw - 36, kTitleH));
    auto withTip = [](LTPushButton* b) {
        b->setImagePosition(LTPushButton::ImageRight);
        b->setCursor(Qt::PointingHandCursor);
    };
    jd_TipLab = tipLabel(v, tipFont, 70, QRectF(18, kTitleH, cw - 36, kTitleH));
    withTip(jd_TipLab);
    jd_TipLab->setAction([self](QWidget*) { if (self) self->jdTipAction(); });
    jdBtn_L = radioRow(v, QRectF(18, 76, r, kRowH), [self] { if (self) self->config_isOpen_jd(true); });
    jdBtn_R = radioRow(v, QRectF(30 + r, 76, r, kRowH), [self] { if (self) self->config_isOpen_jd(false); });
    jd_descLab_L = descLabel(v, descFont, QRectF(18, 124, r, 29));
    jd_descLab_R = descLabel(v, descFont, QRectF(30 + r, 124, r, 29));
    kj_TipLab = tipLabel(v, tipFont, 71, QRectF(18, 156, cw - 36, kTitleH));
    withTip(kj_TipLab);
    kj_TipLab->setAction([self](QWidget*) { if (self) self->kjTipAction(); });
    kjBtn_L = radioRow(v, QRectF(18, 194, r, kRowH), [self] { if (self) self->config_isOpen_kj(true); });
    kjBtn_R = radioRow(v, QRectF(30 + r, 194, r, kRowH), [self] { if (self) self->config_isOpen_kj(false); });
    kj_descLab_L = descLabel(v, descFont, QRectF(18, 242, r, 29));
    kj_descLab_R = descLabel(v, descFont, QRectF(30 + r, 242, r, 29));
    plTipLab = tipLabel(v, tipFont, 23, QRectF(18, 286, cw - 36, kTitleH));
    floatingPLBtn = radioRow(v, QRectF(18, 324, r, kRowH), [self] { if (self) self->config_isNet(false); });
    netPLBtn = radioRow(v, QRectF(30 + r, 324, r, kRowH), [self] { if (self) self->config_isNet(true); });
    plFormulaTipLab = descLabel(v, descFont, QRectF(18, 372, r, 38));
    plNetFormulaTipLab = descLabel(v, descFont, QRectF(30 + r, 372, r, 38));
    configFrame_TradeSetting();
    // The pane is made after the window was themed, so its new labels, rows and icons need their
    // colours and images now. The reload after it selects the rows from the stored switches.
    changeThemeColor();
    reloadTradeSettingView();
}

// ---------------------------------------------------------------- Trade pane layout

void SettingWindow::configFrame_TradeSetting()
{
    // The order matters: the quick section is placed under the normal entry's descriptions, and
    // the P/L section under whichever of the two is the last one shown.
    configText_jd();
    configText_kj();
    configText_yk();
}

void SettingWindow::configText_jd()
{
    // changeLanguage() comes here even when the Trade pane was never made, and then there is
    // nothing to fill.
    if (!tradeSettingView) return;
    const bool newMode = newTradeMode();
    tradeTipLab->setTitle(lsk("LSK_10_14"));
    jd_TipLab->setTitle(QStringLiteral("%1  ").arg(lsk(newMode ? "LSK_3_214" : "LSK_3_213")));
    jdBtn_L->setTitle(lsk("LSK_3_216"));
    jdBtn_R->setTitle(lsk("LSK_3_217"));
    const QString left = lsk(newMode ? "LSK_3_198" : "LSK_3_199"), right = lsk("LSK_3_218");
    const double w = lt_w(jd_descLab_L);
    // Both descriptions get the height of the taller text plus 18, so the next section can be
    // placed from the left one alone.
    const double d1 = 18 + std::max(textHeight(left, descFont, w), textHeight(right, descFont, w));
    for (WQLabel* l : {jd_descLab_L, jd_descLab_R}) setLt_h(l, d1);
    jd_descLab_L->setText(left);
    jd_descLab_R->setText(right);
    // Set once more after setText(), so that the measured height is the one that stands and the
    // sections below can rely on it.
    for (WQLabel* l : {jd_descLab_L, jd_descLab_R}) setLt_h(l, d1);
}

void SettingWindow::configText_kj()
{
    if (!tradeSettingView) return;
    // A hidden quick section still gets its texts and frames; configText_yk() makes the same test
    // and then leaves its space out.
    const bool shown = MainLeftBar::locShowOpion();
    for (QWidget* w : std::initializer_list<QWidget*>{kj_TipLab, kjBtn_L, kjBtn_R, kj_descLab_L, kj_descLab_R}) w->setVisible(shown);
    kj_TipLab->setTitle(QStringLiteral("%1  ").arg(lsk("LSK_3_215")));
    kjBtn_L->setTitle(lsk("LSK_3_216"));
    kjBtn_R->setTitle(lsk("LSK_3_217"));
    // The "off" side of quick trading: each quick order opens its confirmation window first.
    const QString left = lsk("LSK_3_221"), right = lsk("LSK_3_901");
    const double w = lt_w(kj_descLab_L);
    const double d2 = 18 + std::max(textHeight(left, descFont, w), textHeight(right, descFont, w));
    // With descriptions 17 high, d1 is 35 and the normal entry ends at 124 + 35 = 159. The quick
    // title then sits at 162, its rows at 200 and its descriptions at 248.
    setLt_y(kj_TipLab, lt_yh(jd_descLab_L) + 3);
    for (QWidget* b : std::initializer_list<QWidget*>{kjBtn_L, kjBtn_R}) setLt_y(b, lt_yh(kj_TipLab));
    for (WQLabel* l : {kj_descLab_L, kj_descLab_R}) setFrame(l, QRectF(lt_x(l), lt_yh(kjBtn_L), lt_w(l), d2));
    kj_descLab_L->setText(left);
    kj_descLab_R->setText(right);
    for (WQLabel* l : {kj_descLab_L, kj_descLab_R}) setLt_h(l, d2);
}

void SettingWindow::configText_yk()
{
    if (!tradeSettingView) return;
    const bool quick = MainLeftBar::locShowOpion();
    plTipLab->setTitle(lsk("LSK_10_17"));
    // Continuing those numbers, with d2 also 35 the quick section ends at 283 and this title sits
    // at 298. Without quick trading it moves up to 159 + 15 = 174.
    setLt_y(plTipLab, (quick ? lt_yh(kj_descLab_L) : lt_yh(jd_descLab_L)) + 15);
    floatingPLBtn->setTitle(lsk("LSK_10_18"));
    netPLBtn->setTitle(lsk("LSK_10_19"));
    for (QWidget* b : std::initializer_list<QWidget*>{floatingPLBtn, netPLBtn}) setLt_y(b, lt_yh(plTipLab));
    const QString gross = lsk("LSK_10_20"), net = lsk("LSK_10_21");
    const double w = lt_w(plFormulaTipLab);
    const double hg = textHeight(gross, descFont, w), hn = textHeight(net, descFont, w);
    // The shorter formula is moved down by half the difference, so both read as one line of sight.
    const double k = std::abs(hg - hn) / 2;
    plFormulaTipLab->setText(gross);
    plNetFormulaTipLab->setText(net);
    // Both labels get the same height, at least 38. With hg = 34 and hn = 51, h is 51 and the
    // gross label starts k = 8.5 lower, while the net label stays right under the rows.
    const double h = std::max({38.0, hg, hn});
    setFrame(plFormulaTipLab, QRectF(lt_x(plFormulaTipLab), lt_yh(floatingPLBtn) + (hg < hn ? k : 0), w, h));
    setFrame(plNetFormulaTipLab, QRectF(lt_x(plNetFormulaTipLab), lt_yh(floatingPLBtn) + (hn < hg ? k : 0), w, h));
}

// ---------------------------------------------------------------- showing

void SettingWindow::showAction()
{
    BaseWindow::showAction();
    showSimpleType();
    // The tabs and the General rows are made without titles, so the first showing depends on this
    // call and the next one; a window that is shown again is brought up to date by them.
    changeLanguage();
    changeThemeColor();
    // The login state may differ between showings, so the tab's visibility is decided here and not
    // when it is made.
    tradeItem->setVisible(LTUser::hasLogin());
    // Each showing starts on the General pane. setCurIdx() changes the pane but not the highlight
    // of the tabs, so the old tab has to be cleared here while curIdx still names it.
    if (curIdx != 0) {
        if (QWidget* item = viewWithATag(tabbarView, curIdx + kCommenTag)) static_cast<LeftItemView*>(item)->setIsSelect(false);
    }
    commenItem->setIsSelect(true);
    setCurIdx(0);
}

void SettingWindow::hideAction()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    BaseWindow::hideAction();
}

void SettingWindow::setCurIdx(int idx)
{
    curIdx = idx;
    configShowView();
}

void SettingWindow::configShowView()
{
    // The Trade pane is made for a logged-in user only, at its first showing.
    if (curIdx == 1 && !tradeSettingView && LTUser::hasLogin()) createTradeSettingView();
    commenSettingView->setVisible(curIdx == 0);
    // The pane can still be null at index 1 if nobody is logged in; then neither pane is visible
    // and the reload below returns at once.
    if (tradeSettingView) tradeSettingView->setVisible(curIdx == 1);
    if (curIdx == 0) reloadCommentSettingView();
    else if (curIdx == 1) reloadTradeSettingView();
}

void SettingWindow::reloadCommentSettingView() { setIsRedUp(SettingWindow::redUpValue()); }

void SettingWindow::reloadTradeSettingView()
{
    if (!tradeSettingView) return;
    // The fields and rows are set without setIsOpen_jd() and setIsOpen_kj(), which would store the
    // switches again and send a request each time the pane is shown.
    isOpen_jd = SettingWindow::yjjy_jd();
    isOpen_kj = SettingWindow::yjjy_kj();
    selectPair(jdBtn_L, jdBtn_R, isOpen_jd);
    selectPair(kjBtn_L, kjBtn_R, isOpen_kj);
    // While a P/L change waits for its answer, the rows keep the choice that was clicked instead
    // of being read back from the stored value.
    if (!m_plGuard.busy()) setIsNet(SettingWindow::isNetValue());
    configFrame_TradeSetting();
}

void SettingWindow::tapTabrItemAction(long long tag)
{
    // Tag 11 gives index 1. A click on the current tab skips the deselection but still reloads the
    // pane and sends its record.
    const int idx = int(tag - kCommenTag);
    if (idx != curIdx) {
        if (QWidget* item = viewWithATag(tabbarView, curIdx + kCommenTag)) static_cast<LeftItemView*>(item)->setIsSelect(false);
    }
    if (QWidget* item = viewWithATag(tabbarView, tag)) static_cast<LeftItemView*>(item)->setIsSelect(true);
    setCurIdx(idx);
    TrackManager::track(idx == 0 ? QStringLiteral("27_1_1") : QStringLiteral("27_2_1"));
}

void SettingWindow::selectPair(WQIconTitleView* yes, WQIconTitleView* no, bool value)
{
    // The Trade rows are null until their pane exists. Exactly one row of a pair is selected after
    // this call.
    if (!yes || !no) return;
    yes->setIsSelect(value);
    no->setIsSelect(!value);
}

void SettingWindow::setIsDay(bool day)
{
    isDay = day;
    selectPair(themeDayBtn, themeNightBtn, day);
}

void SettingWindow::setIsRedUp(bool redUp)
{
    isRedUp = redUp;
    selectPair(redUpBtn, greenUpBtn, redUp);
}

void SettingWindow::setIsNet(bool net)
{
    isNet = net;
    // Net is the "yes" side of this pair although it is the right-hand row; in the two one-click
    // pairs the "yes" side is on the left.
    selectPair(netPLBtn, floatingPLBtn, net);
    configText_yk();
}

// ---------------------------------------------------------------- General actions

void SettingWindow::showLanguageChooseView()
{
    // The list and its backdrop are made at the first click and then kept. The backdrop covers the
    // whole pane, so a click beside the list closes it.
    if (!chooseView) {
        chooseView = new ChooseStringView(QRectF(lt_x(languageBtn), lt_yh(languageBtn) + 3, lt_w(languageBtn), kListMaxH), commenSettingView);
        chooseView->setMaxh(kListMaxH);
        QPointer<SettingWindow> self(this);
        chooseView->chooseStringAction = [self] { if (self) self->chooseAction(); };
        hideChooseBG = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->hideChoose(); });
        hideChooseBG->setParent(commenSettingView);
        setFrame(hideChooseBG, QRectF(0, 0, lt_w(commenSettingView), lt_h(commenSettingView)));
        chooseView->hide();
        hideChooseBG->hide();
    }
    // A click while the list is already open changes nothing.
    if (chooseView->isVisibleTo(commenSettingView)) return;
    // The backdrop is raised first and the list second, so the list lies on top and gets its own
    // clicks.
    hideChooseBG->show();
    hideChooseBG->raise();
    chooseView->show();
    chooseView->raise();
    chooseView->setList(languageNames);
    // The current language is found by the title on the button. indexOf() gives -1 for a title
    // that is not in the list, and the first row is then marked.
    chooseView->setCurIdx(std::max<qsizetype>(0, languageNames.indexOf(languageBtn->title)));
}

void SettingWindow::chooseAction()
{
    const qsizetype i = chooseView ? chooseView->curIdx : -1;
    // The index has to fit both lists, since one gives the code and the other the title. With no
    // valid index the language stays as it is.
    if (i >= 0 && i < languageCodes.size() && i < languageNames.size()) {
        WQLanguage::setLanguage(languageCodes.at(i));
        languageBtn->setTitle(languageNames.at(i));
    }
    hideChoose();
    // Posted after the language is set, so that observers which fetch their texts get the new
    // ones. It is sent even when no valid row was chosen.
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
}

void SettingWindow::hideChoose()
{
    if (chooseView) chooseView->hide();
    if (hideChooseBG) hideChooseBG->hide();
}

// ---------------------------------------------------------------- Trade actions

void SettingWindow::setIsOpen_jd(bool on)
{
    isOpen_jd = on;
    // The switch is stored and shown at once, without waiting for an answer to the request at the
    // end. That request carries code 2 in the new trade mode and 0 in the old one.
    SettingWindow::setYjjy_jd(on);
    selectPair(jdBtn_L, jdBtn_R, on);
    SettingWindow::reqSetYJJY(on, newTradeMode() ? 2 : 0);
}

void SettingWindow::setIsOpen_kj(bool on)
{
    isOpen_kj = on;
    SettingWindow::setYjjy_kj(on);
    selectPair(kjBtn_L, kjBtn_R, on);
    // The quick entry has the one code 1 in both trade modes.
    SettingWindow::reqSetYJJY(on, 1);
}

// Turning off takes effect at once. Turning on does so only if the notice has been shown before;
// the first time, the switch is set by the answer to the notice.
void SettingWindow::config_isOpen_jd(bool on)
{
    const bool newMode = newTradeMode();
    if (!on) {
        TrackManager::track(newMode ? QStringLiteral("27_3_5") : QStringLiteral("27_3_2"));
        setIsOpen_jd(false);
        showTip_yjjy(isOpen_jd);
        return;
    }
    TrackManager::track(newMode ? QStringLiteral("27_3_4") : QStringLiteral("27_3_1"));
    if (!SettingWindow::showed_yjjy_jd()) {
        // The confirm-first row stays chosen until the notice is answered.
        selectPair(jdBtn_L, jdBtn_R, isOpen_jd);
        // Marked as shown before the answer is known, so the notice comes up once even if the user
        // cancels it. The next click on this row then turns the switch on directly.
        SettingWindow::setShowed_yjjy_jd(true);
        QPointer<SettingWindow> self(this);
        // The notice is a separate view that may be answered after this window is gone, so the
        // callback holds a QPointer and copes with null.
        auto answer = [self](bool yes) {
            if (!self) {
                // The window was closed meanwhile: the answer still sets the switch.
                SettingWindow::setYjjy_jd(yes);
                SettingWindow::reqSetYJJY(yes, newTradeMode() ? 2 : 0);
                return;
            }
            self->setIsOpen_jd(yes);
            self->showTip_yjjy(self->isOpen_jd);
        };
        // Confirm answers yes; cancel and the close button both answer no, which also stores the
        // switch as off and sends it.
        showConfirmView(newMode ? 2 : 0, [answer] { answer(true); }, [answer] { answer(false); }, [answer] { answer(false); });
        return;
    }
    setIsOpen_jd(true);
    showTip_yjjy(isOpen_jd);
}

// The same course as config_isOpen_jd(), with a "shown" flag of its own, so each entry brings up
// its notice once. The trade mode plays no part here.
void SettingWindow::config_isOpen_kj(bool on)
{
    if (!on) {
        TrackManager::track(QStringLiteral("27_3_8"));
        setIsOpen_kj(false);
        showTip_yjjy(isOpen_kj);
        return;
    }
    TrackManager::track(QStringLiteral("27_3_7"));
    if (!SettingWindow::showed_yjjy_kj()) {
        // Puts the selection back to the stored choice, since the click has not been confirmed
        // yet.
        selectPair(kjBtn_L, kjBtn_R, isOpen_kj);
        SettingWindow::setShowed_yjjy_kj(true);
        QPointer<SettingWindow> self(this);
        auto answer = [self](bool yes) {
            // Without the window only the static setters are left to use: the switch is stored and
            // sent, but there are no rows to select and no place for the tip.
            if (!self) {
                SettingWindow::setYjjy_kj(yes);
                SettingWindow::reqSetYJJY(yes, 1);
                return;
            }
            self->setIsOpen_kj(yes);
            self->showTip_yjjy(self->isOpen_kj);
        };
        showConfirmView(1, [answer] { answer(true); }, [answer] { answer(false); }, [answer] { answer(false); });
        return;
    }
    setIsOpen_kj(true);
    showTip_yjjy(isOpen_kj);
}

void SettingWindow::showTip_yjjy(bool on) { lt_showTips(continerView, lsk(on ? "LSK_3_219" : "LSK_3_220")); }

void SettingWindow::config_isNet(bool net)
{
    // While the server has not answered the last change, the pair keeps showing it.
    auto token = m_plGuard.begin();
    // A second click during a running request sends nothing; it only selects the current choice
    // again.
    if (!token) {
        setIsNet(isNet);
        return;
    }
    TrackManager::track(net ? QStringLiteral("27_2_7") : QStringLiteral("27_2_6"));
    // Kept for the undo. Changing from gross to net gives before = false and isNet = true; if the
    // request fails, the stored value and the rows both go back to false.
    const bool before = isNet;
    setIsNet(net);
    QPointer<SettingWindow> self(this);
    // The callback holds the token until the answer arrives and finishes it after success and
    // failure alike. Leaving out either case would keep the guard busy and block later changes.
    // The lambda is mutable so that finish() can be called on its own copy.
    RequestCenter::reqAccountUpdatePLValueSetting(net, [self, before, token](const LTResponse& r) mutable {
        if (r.success()) {
            qInfo() << "net setting update success!";
        } else {
            // The server keeps the old option: so do the hub, the stored switch and the P/L views.
            SettingWindow::setIsNetValue(before);
            // The window may be closed by now; the stored value has already been put back without
            // it.
            if (self) self->setIsNet(before);
            WindowCenter::errorWindow(r.message(), r.code());
        }
        token.finish();
    });
    // Writes isNet and not the argument: had a failure been answered before this line, isNet would
    // already hold the old option and the undo would stand.
    SettingWindow::setIsNetValue(isNet);
}

void SettingWindow::jdTipAction()
{
    // The mode chooses both the record and the page, so the page opened is the one that belongs to
    // the current normal entry.
    const bool newMode = newTradeMode();
    TrackManager::track(newMode ? QStringLiteral("27_3_6") : QStringLiteral("27_3_3"));
    showWeb(newMode ? 2 : 0);
}

void SettingWindow::kjTipAction()
{
    TrackManager::track(QStringLiteral("27_3_9"));
    showWeb(1);
}

void SettingWindow::showWeb(int code) { showURLWindow(explanationUrl(code)); }

// ---------------------------------------------------------------- language and theme

void SettingWindow::changeLanguage()
{
    setCenterTitle(lsk("LSK_5_43"));
    commenItem->setTitle(lsk("LSK_10_9"));
    tradeItem->setTitle(lsk("LSK_10_10"));
    languageTipLab->setTitle(lsk("LSK_5_48"));
    // This title is also the key by which showLanguageChooseView() finds the current row in
    // languageNames.
    languageBtn->setTitle(WQLanguage::curAppLanguage());
    themeTipLab->setTitle(lsk("LSK_10_8"));
    themeDayBtn->setTitle(lsk("LSK_10_6"));
    themeNightBtn->setTitle(lsk("LSK_10_7"));
    upDownTipLab->setTitle(lsk("LSK_10_11"));
    redUpBtn->setTitle(lsk("LSK_10_13"));
    greenUpBtn->setTitle(lsk("LSK_10_12"));
    // Fills the Trade pane's titles and stacks its sections again, because translated texts differ
    // in height. Without that pane it does nothing.
    configFrame_TradeSetting();
}

void SettingWindow::configRadioIcons()
{
    const bool day = dayTheme();
    const QImage nor = img(day ? QStringLiteral("P_CBox_Circle") : QStringLiteral("B_P_CBox_Circle"));
    const QImage sel = img(day ? QStringLiteral("P_CBox_Circle1") : QStringLiteral("B_P_CBox_Circle1"));
    for (WQIconTitleView* row : {themeDayBtn, themeNightBtn, redUpBtn, greenUpBtn, jdBtn_L, jdBtn_R, kjBtn_L, kjBtn_R, floatingPLBtn, netPLBtn}) {
        // The six Trade rows are null until their pane is made. The General rows exist from the
        // constructor on, so the lines after the loop use them without a test.
        if (!row) continue;
        row->setRightNorImg(nor);
        row->setRightSelImg(sel);
        row->changeThemeColor();
        row->configCenterLab();
    }
    themeDayBtn->setLeftIconImg(img(day ? QStringLiteral("day_set") : QStringLiteral("b_day_set")));
    themeNightBtn->setLeftIconImg(img(day ? QStringLiteral("night_set") : QStringLiteral("b_night_set")));
    redUpBtn->setLeftIconImg(img(QStringLiteral("redup_set")));
    greenUpBtn->setLeftIconImg(img(QStringLiteral("greenup_set")));
    QImage arrow = img(QStringLiteral("DL_Down_Black"));
    // The arrow has a single image, so the night theme recolours it instead of loading another
    // one.
    if (!day) arrow = NSImage_LT::lt_changeColor(arrow, DayNightThemeManager::sharedData().Dark_Title());
    // The language row is no radio button: both states get the same arrow, so selecting it would
    // change nothing in the picture.
    languageBtn->setRightNorImg(arrow);
    languageBtn->setRightSelImg(arrow);
    languageBtn->changeThemeColor();
    // Run again for the General rows because their left icons and the arrow were set after the
    // pass in the loop.
    for (WQIconTitleView* row : {themeDayBtn, themeNightBtn, redUpBtn, greenUpBtn, languageBtn}) row->configCenterLab();
}

void SettingWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& theme = DayNightThemeManager::sharedData();
    const bool day = theme.isDay();
    setLt_bgColor(continerView, day ? theme.White_MainBG3() : theme.Tab_Bg());
    setLt_bgColor(tabbarView, theme.Tab_Bg());
    // In the night theme the panes are white at a tenth of full opacity, so they look slightly
    // lighter than the Tab_Bg colour behind them.
    const QColor pane = day ? theme.White_MainBG3() : QColor::fromRgbF(1, 1, 1, 0.1);
    for (QWidget* p : std::initializer_list<QWidget*>{commenSettingView, tradeSettingView})
        if (p) setLt_bgColor(p, pane);
    commenItem->changeThemeColor();
    tradeItem->changeThemeColor();
    for (LTPushButton* t : {languageTipLab, themeTipLab, upDownTipLab, tradeTipLab, jd_TipLab, kj_TipLab, plTipLab})
        if (t) t->setContentTintColor(theme.Dark_Title());
    for (WQLabel* l : {jd_descLab_L, jd_descLab_R, kj_descLab_L, kj_descLab_R, plFormulaTipLab, plNetFormulaTipLab})
        if (l) l->setTextColor(theme.Light_Title());
    const QImage tip = img(day ? QStringLiteral("x_wh") : QStringLiteral("x_wh_b"));
    // Only these two titles open an explanation page, so only they carry the tip image.
    for (LTPushButton* t : {jd_TipLab, kj_TipLab})
        if (t) t->setImage(tip);
    if (chooseView) chooseView->changeThemeColor();
    // Comes last and replaces the row images, which differ between the day and the night theme.
    configRadioIcons();
}
