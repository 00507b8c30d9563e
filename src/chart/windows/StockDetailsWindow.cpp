/*
 * Drives the window of one share product: a head line above a scrolled grid of statistics and a
 * company profile. Setting a product registers its key, observes its quotes and goes through
 * setCode, which drops replies still under way and sends both requests. A reply fills its model
 * and lays its block out again, and the document is then resized, because the profile sits below a
 * grid whose height follows the number of statistics.
 */
#include "chart/windows/StockDetailsWindow.h"
#include "foundation/Shorthands.h"

#include "chart/windows/ItemPK.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/LTRequest.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseScView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {


constexpr double kHeadH = 36;
constexpr double kCellH = 65;
constexpr double kLabH = 23;
const QColor kNameColour(0x90, 0x96, 0xBB);
const char* const kInfoNameKeys[] = {"LSK_3_133", "LSK_3_134", "LSK_3_135", "LSK_3_136", "LSK_3_137", "LSK_3_132"};
const QString kOnlykeyOwner = QStringLiteral("StockDetailsWindow");

WQLabel* makeLabel(QWidget* parent, const QRectF& frame, const QFont& font, int alignment = kTextAlignLeft)
{
    auto* lab = new WQLabel(frame, parent);
    lab->setFont(font);
    lab->minH = frame.height();
    lab->setTextAlignment(alignment);
    return lab;
}

} // namespace

// createView has to run before changeLanguage and changeThemeColor, which write to its widgets. No
// product is set yet, so the requests changeLanguage makes return at once.
StockDetailsWindow::StockDetailsWindow(const QRectF& frame) : BaseWindow(frame)
{
    setObjectName(QStringLiteral("StockDetailsWindow"));
    releasedWhenClosed = true;
    m_timer = new QTimer(this);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, [this] { reqDesStockpk(); });
    createView();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification&) { nfc_changMO(); });
    changeLanguage();
    changeThemeColor();
}

StockDetailsWindow::~StockDetailsWindow() { OnlykeyManager::windowOnlykeys.remove(kOnlykeyOwner); }

// Reuses the window found under this class name, so one details window follows the share asked for
// last. The product is set before the window shows; beginTimer polls only for a logged-in user.
StockDetailsWindow* StockDetailsWindow::showWindow(const std::shared_ptr<QuotationMO>& mo)
{
    auto* window = qobject_cast<StockDetailsWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("StockDetailsWindow")));
    if (!window) window = new StockDetailsWindow(QRectF(0, 0, 450, 345));
    window->setMo(mo);
    window->showAction();
    window->beginTimer();
    if (QWidget* f = window->focusWidget()) f->clearFocus();
    return window;
}

void StockDetailsWindow::shutWindow()
{
    if (auto* window = LTPublicData::sharedData().windowWithClass(QStringLiteral("StockDetailsWindow"))) window->hideAction();
}

void StockDetailsWindow::createView()
{
    m_vw = continerView->width();
    m_vh = continerView->height();
    m_cvw = m_vw - 36;
    m_infoLabW = m_cvw - 36;

    m_headView = new QWidget(continerView);
    NSView_SaveImg::setFrame(m_headView, QRectF(0, 0, m_vw, kHeadH));
    m_codeLab = makeLabel(m_headView, QRectF(18, 0, 45, kHeadH), NSFont_LT::lt_autoBoldFontSize(20));
    m_mpLab = makeLabel(m_headView, QRectF(63, 0, 225, kHeadH), NSFont_LT::lt_autoFont(16));

    m_scView = new LTBaseScView(continerView);
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    NSView_SaveImg::setFrame(m_scView, QRectF(0, kHeadH, m_vw, m_vh - kHeadH));
    m_docView = new QWidget;
    m_docView->resize(int(m_vw), int(m_vh - kHeadH));
    // The scroll area takes ownership of the document widget, which is why it has no parent.
    m_scView->setWidget(m_docView);

    m_pkView = new QWidget(m_docView);
    // This height and the profile's offset of 225 are starting values; configSubView_pk replaces
    // them, first from the constructor's changeThemeColor.
    NSView_SaveImg::setFrame(m_pkView, QRectF(0, 0, m_vw, 225));
    m_cvPk = new QWidget(m_pkView);
    NSView_SaveImg::setFrame(m_cvPk, QRectF(18, 5, m_cvw, 216));

    m_infoView = new QWidget(m_docView);
    NSView_SaveImg::setFrame(m_infoView, QRectF(0, 225, m_vw, 600));
    m_cvTipLab = makeLabel(m_infoView, QRectF(18, 0, m_cvw, 41), NSFont_LT::lt_autoFont(16), kTextAlignCenter);
    m_cvInfo = new QWidget(m_infoView);
    NSView_SaveImg::setFrame(m_cvInfo, QRectF(18, 41, m_cvw, 0));
    // A name takes 23 and a gap of 6, its value 23 and a gap of 18, so pairs are 70 apart: names
    // at 18, 88 and so on, the sixth at 368.
    double y = 18;
    for (int i = 0; i < 6; ++i) {
        auto* name = makeLabel(m_cvInfo, QRectF(18, y, m_infoLabW, kLabH), NSFont_LT::lt_autoFont(16));
        m_infoNames.push_back(name);
        y += kLabH + 6;
        auto* value = makeLabel(m_cvInfo, QRectF(18, y, m_infoLabW, kLabH), NSFont_LT::lt_autoFont(16), kTextAlignLeft);
        m_infoValues.push_back(value);
        y += kLabH + 18;
    }
    configSubView_info();
}

// ---------------------------------------------------------------- product

void StockDetailsWindow::setMo(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    if (mo) {
        // A rebuild of the quote subscription by another screen keeps this product in it.
        OnlykeyManager::windowOnlykeys.insert(kOnlykeyOwner, mo->onlyKey() + u',');
        OnlykeyManager::insertRTC(mo->onlyKey());
        m_quotes.observe(this, mo->code, [this](const auto& quote) { updateQuotations(quote); });
    } else {
        OnlykeyManager::windowOnlykeys.remove(kOnlykeyOwner);
        m_quotes.stop();
    }
    // m_mo has to be assigned before this call, because the requests setCode sends return early
    // without a product. A null product ends with an empty code and no request.
    setCode(mo ? mo->code : QString());
    configSubView_head();
}

// The price label follows the code's measured width: a code 60 wide gives the code label 72 and
// puts the price label at 90.
void StockDetailsWindow::setCode(const QString& code)
{
    m_code = code;
    m_codeLab->setText(code);
    const double w = QFontMetricsF(m_codeLab->font()).horizontalAdvance(code) + 12;
    NSView_SaveImg::setFrame(m_codeLab, QRectF(18, 0, w, kHeadH));
    NSView_SaveImg::setFrame(m_mpLab, QRectF(18 + w, 0, 225, kHeadH));
    m_infomo.reset();
    // Replies for the previous product must not land on this one.
    m_pkGuard.invalidate();
    m_infoGuard.invalidate();
    // The invalidated reply will not run its callback, so the flag it would have cleared is
    // cleared here; otherwise the new product would get no statistics.
    m_pkInFlight = false;
    reqDesStockpk();
    reqDesStockInfo();
}

void StockDetailsWindow::reqDesStockpk()
{
    if (!m_mo || m_code.isEmpty()) return;
    if (LTRequest::isOffline()) return;
    // One statistics request at a time: a slow server is not sent a second before the first came back.
    if (m_pkInFlight) return;
    // Set before the request leaves, so that a callback run during the call still ends with the
    // flag cleared.
    m_pkInFlight = true;
    const auto ticket = m_pkGuard.next(this);
    RequestCenter::reqDesStockpk(m_code, ticket.wrap([this](const LTResponse& r) {
        // Cleared before the result is looked at, so a failed reply does not block the next tick;
        // the last good list stays on screen.
        m_pkInFlight = false;
        if (!r.success()) return;
        m_pkList = StockPKMO::objsWithList(r.resArr());
        configSubView_pk();
    }));
}

void StockDetailsWindow::reqDesStockInfo()
{
    if (!m_mo || m_code.isEmpty()) return;
    const auto ticket = m_infoGuard.next(this);
    RequestCenter::reqDesStockInfo(m_code, ticket.wrap([this](const LTResponse& r) {
        if (!r.success()) {
            if (!LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(continerView, r.message());
            return;
        }
        m_infomo = StockInfoMO::objWithDict(r.data());
        configSubView_info();
    }));
}

void StockDetailsWindow::beginTimer()
{
    if (!LTUser::hasLogin()) return;
    clearTimer();
    m_timer->start();
    // Does not wait for the first tick. Right after setMo this usually finds that request still in
    // flight and returns.
    reqDesStockpk();
}

void StockDetailsWindow::clearTimer() { m_timer->stop(); }

bool StockDetailsWindow::timerRunning() const { return m_timer->isActive(); }

void StockDetailsWindow::updateQuotations(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !m_mo || quote->code != m_code) return;
    // The quote may be the very object held here, which then has the values already. Otherwise
    // four fields are copied into m_mo, which is shared, so its other holders see them too.
    if (quote.get() != m_mo.get()) {
        m_mo->sell = quote->sell;
        m_mo->margin = quote->margin;
        m_mo->mp = quote->mp;
        m_mo->isClosed = quote->isClosed;
    }
    configSubView_head();
}

// A selection that is not a share is ignored, so the window keeps its last share. Comparing
// pointers avoids a restart when the selected product is the one shown.
void StockDetailsWindow::nfc_changMO()
{
    if (!showing) return;
    const auto& selected = LTPublicData::sharedData().selProductMO;
    if (selected && selected->isStock() && selected != m_mo) setMo(selected);
}

// ---------------------------------------------------------------- blocks

void StockDetailsWindow::configSubView_head()
{
    if (!m_mo) {
        m_mpLab->setText(QString());
        return;
    }
    m_mpLab->setText(m_mo->change_fmt2());
    QColor colour = NSString_LTABStr::priceTxtColorWithLastCloesPrice(m_mo->margin, QStringLiteral("0"));
    if (LTPublicData::sharedData().isClosedWitCode(m_code)) colour = theme().Light_Title();
    m_mpLab->setTextColor(colour);
}

// Cells are reused: the loop runs over the longer of list and cells, creating cells when the list
// grows and hiding the surplus when it shrinks. The seventh entry has row 2, column 0 and y = 2 *
// 65 + 9 = 139.
void StockDetailsWindow::configSubView_pk()
{
    const int n = int(m_pkList.size());
    const int m = std::max(n, int(m_pkItems.size()));
    const double colW = m_cvw / 3;
    for (int i = 0; i < m; ++i) {
        const int row = i / 3;
        const int col = i % 3;
        ItemPK* cell = m_pkItems.value(i);
        if (!cell) {
            cell = new ItemPK(QRectF(col * colW, row * kCellH + 9, colW, kCellH), m_cvPk);
            m_pkItems.push_back(cell);
        }
        if (i < n) {
            cell->show();
            cell->bindMO(m_pkList[i]);
            cell->setShowVLine(col < 2);
        } else {
            cell->hide();
            cell->setShowVLine(false);
        }
    }
    // Dividing by 3.0 keeps the fraction for ceil: seven entries give 3 rows and 3 * 65 + 18 =
    // 213. An empty list leaves a panel 18 high.
    const double panelH = std::ceil(n / 3.0) * kCellH + 18;
    NSView_SaveImg::setFrame(m_cvPk, QRectF(18, 5, m_cvw, panelH));
    NSView_SaveImg::setFrame(m_pkView, QRectF(0, 0, m_vw, panelH + 2 * 5));
    // QRect::bottom() is y + height - 1, so adding 1 puts the profile directly below the grid.
    NSView_SaveImg::setLt_y(m_infoView, m_pkView->geometry().bottom() + 1);
    config_docViewH();
}

void StockDetailsWindow::configSubView_info()
{
    const StockInfoMO* info = m_infomo.get();
    const QString texts[] = {info ? info->companyName : QString(), info ? info->exchagenName : QString(),
                             info ? info->belonged : QString(),    info ? info->listedDate : QString(),
                             info ? info->companyCreateDate : QString()};
    for (int i = 0; i < 5; ++i) m_infoValues[i]->setText(texts[i]);
    WQLabel* desc = m_infoValues[5];
    desc->setText(info ? info->desc : QString());
    const QFontMetricsF fm(desc->font());
    // The huge height leaves the width as the only limit, so this is the full height of the
    // wrapped text.
    const double textH = fm.boundingRect(QRectF(0, 0, m_infoLabW, 1e6), Qt::TextWordWrap, desc->text()).height();
    const double descY = m_infoNames[5]->geometry().bottom() + 1 + 6;
    NSView_SaveImg::setFrame(desc, QRectF(18, descY, m_infoLabW, textH + 18));
    // With the description at 397 and a text height of 100, its label is 118 high, the panel 515
    // and the block 41 + 515 + 18 = 574.
    NSView_SaveImg::setFrame(m_cvInfo, QRectF(18, 41, m_cvw, descY + textH + 18));
    NSView_SaveImg::setLt_h(m_infoView, 41 + m_cvInfo->height() + 18);
    config_docViewH();
}

void StockDetailsWindow::config_docViewH()
{
    // The document is at least as high as the visible area, so its background fills it under a
    // short profile.
    const double bottom = m_infoView->y() + m_infoView->height();
    m_docView->resize(int(m_vw), int(std::max(bottom, m_vh - kHeadH)));
}

// ---------------------------------------------------------------- show, hide, language, theme

void StockDetailsWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

// Whatever could still call into the window is stopped first, because BaseWindow::hideAction may
// release it: releasedWhenClosed is set.
void StockDetailsWindow::hideAction()
{
    clearTimer();
    m_pkGuard.invalidate();
    m_infoGuard.invalidate();
    OnlykeyManager::windowOnlykeys.remove(kOnlykeyOwner);
    m_quotes.stop();
    BaseWindow::hideAction();
}

void StockDetailsWindow::changeLanguage()
{
    setWinTitle(lsk("LSK_3_160"));
    m_cvTipLab->setText(lsk("LSK_3_132"));
    for (int i = 0; i < 6; ++i) m_infoNames[i]->setText(lsk(kInfoNameKeys[i]));
    // Server texts come in the interface language: ask again.
    m_pkInFlight = false;
    m_pkGuard.invalidate();
    reqDesStockpk();
    reqDesStockInfo();
}

void StockDetailsWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    auto& th = theme();
    for (QWidget* v : {static_cast<QWidget*>(continerView), m_headView, static_cast<QWidget*>(m_scView), m_docView, m_pkView, m_infoView})
        NSView_SaveImg::setLt_bgColor(v, th.White_MainBG3());
    NSView_SaveImg::setLt_bgColor(m_cvPk, th.Light_BG());
    NSView_SaveImg::setLt_bgColor(m_cvInfo, th.Light_BG());
    m_codeLab->setTextColor(th.Dark_Title());
    m_cvTipLab->setTextColor(th.Dark_Title());
    for (auto* lab : m_infoNames) lab->setTextColor(kNameColour);
    for (auto* lab : m_infoValues) lab->setTextColor(th.Dark_Title());
    // The price colour depends on theme and quote, so the head works it out again. The grid call
    // also does its first layout when the constructor comes here.
    configSubView_head();
    configSubView_pk();
}
