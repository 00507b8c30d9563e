#include "records/RecordTool.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "records/RecordMenuMO.h"
#include "records/RecordToolTips.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The entry's name, or the button's default without an entry or a name. A chosen entry of a menu
// the client words (the directions, time ranges, states and trade modes, and the product menu's
// first entry, all products) is read again as it reads now, so it follows a language change; a
// product keeps its name.
QString titleOf(const RecordTool::Entry& mo, const QString& fallback)
{
    if (!mo || mo->name.isNull()) return fallback;
    if (mo->typ == 0) return mo->isAll() ? fallback : mo->name;
    const QStringList now = LTPublicData::sharedData().recordsMenu(mo->typ);
    return mo->idx >= 0 && mo->idx < now.size() ? now.at(mo->idx) : mo->name;
}

QString tradeTypeDefault()
{
    const QStringList& names = LTPublicData::sharedData().tradeModes_names;
    return names.isEmpty() ? lsk("LSK_3_193") : names.first();
}

double rightOf(const QWidget* w) { return w->geometry().x() + w->geometry().width(); }

// A push button on a rounded filled background (the close-all button).
class FilledButton final : public LTPushButton {
public:
    using LTPushButton::LTPushButton;
    QColor fill;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 3, 3);
            p.fillPath(path, fill);
        }
        LTPushButton::paintEvent(event);
    }
};

void paintButtonBg(LTPushButton* btn, const QColor& bg)
{
    static_cast<FilledButton*>(btn)->fill = bg;
    btn->update();
}
} // namespace

RecordTool::RecordTool(QWidget* parent) : LTChartBaseView(parent)
{
    setAutoFillBackground(true);
    m_productBtn = pullDownBtn([this] { productAction(); });
    m_directionBtn = pullDownBtn([this] { directionAction(); });
    m_cycleBtn = pullDownBtn([this] { cycleAction(); });
    m_stateBtn = pullDownBtn([this] { stateAction(); });
    m_tradeTypeBtn = pullDownBtn([this] { tradeTypeAction(); });
    m_closeAllBtn = new FilledButton(this);
    m_closeAllBtn->setObjectName(QStringLiteral("closeAllBtn"));
    m_closeAllBtn->setFont(NSFont_LT::lt_autoFont(14));
    m_closeAllBtn->setAction([this](QWidget*) { closeAllAction(); });
    m_showFullBtn = new LTPushButton(this);
    m_showFullBtn->setObjectName(QStringLiteral("showFullBtn"));
    m_showFullBtn->setAction([this](QWidget*) { showFullAction(); });
    changeLanguage();
    // The trade modes' names come from the server in the language asked for, after the change.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ReloadAccountTradeModes, [this](const Notification&) { retitle(); });
    setCloseAllEnable(false);
    configBtnsImg();
    changeThemeColor();
}

LTBorderButtton* RecordTool::pullDownBtn(std::function<void()> action)
{
    auto* b = new LTBorderButtton(this);
    b->btn->setAlignment(kTextAlignLeft);
    b->btn->setImagePosition(LTPushButton::ImageRight);
    b->btn->setFont(NSFont_LT::lt_fontSize(12));
    b->btn->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    QPointer<RecordTool> self(this);
    b->btnClickBlock = [self, action = std::move(action)] {
        if (self) action();
    };
    b->btn->installEventFilter(this);
    b->hide();
    return b;
}

QString RecordTool::cutTitle(const LTBorderButtton* button)
{
    const LTPushButton* inner = button->btn;
    const QString title = inner->title();
    const QString shown = QFontMetricsF(inner->font()).elidedText(title, Qt::ElideRight, inner->titleRect().width() + 0.5);
    return shown == title ? QString() : title;
}

bool RecordTool::eventFilter(QObject* watched, QEvent* event)
{
    for (LTBorderButtton* b : {m_productBtn, m_directionBtn, m_cycleBtn, m_stateBtn, m_tradeTypeBtn})
        if (b && watched == b->btn) return RecordToolTips::handle(b->btn, event, [b](const QPointF&) { return cutTitle(b); });
    return LTChartBaseView::eventFilter(watched, event);
}

void RecordTool::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    changeCloseAllBtnText();
    m_showFullBtn->setGeometry(QRectF(rect.width() - 6 - 18, (rect.height() - 18) / 2, 18, 18).toRect());
}

void RecordTool::setRecordType(uint type)
{
    m_recordType = type;
    LTPublicData::sharedData().recordType = type;
    changeCloseAllBtnText();
    m_tradeTypeBtn->configFrame(QRectF(6, 6, 140, 24));
    const bool tradeTypes = LTPublicData::sharedData().showTradesMelu();
    auto show = [](std::initializer_list<QWidget*> on, std::initializer_list<QWidget*> off) {
        for (QWidget* w : on) w->show();
        for (QWidget* w : off) w->hide();
    };
    switch (type) {
    case 0:
    case 1:
    case 4:
        placeFiltersBeforeCloseAll();
        if (type == 4) {
            show({m_productBtn, m_closeAllBtn}, {m_directionBtn, m_cycleBtn, m_stateBtn, m_tradeTypeBtn, m_showFullBtn});
        } else {
            show({m_productBtn, m_directionBtn, m_closeAllBtn}, {m_cycleBtn, m_stateBtn, m_tradeTypeBtn, m_showFullBtn});
        }
        break;
    case 2:
    case 3: {
        const double px = tradeTypes ? rightOf(m_tradeTypeBtn) + kBtnX : kBtnX;
        m_productBtn->configFrame(QRectF(px, kBtnY, 140, kBtnH));
        m_cycleBtn->configFrame(QRectF(rightOf(m_productBtn) + kBtnX, kBtnY, 140, kBtnH));
        m_tradeTypeBtn->setVisible(tradeTypes);
        show({m_productBtn, m_cycleBtn}, {m_directionBtn, m_closeAllBtn});
        if (type == 3) {
            m_stateBtn->configFrame(QRectF(rightOf(m_cycleBtn) + kBtnX, kBtnY, 140, kBtnH));
            m_stateBtn->show();
        } else {
            m_stateBtn->hide();
        }
        m_showFullBtn->setVisible(!m_hideFull);
        break;
    }
    default: return;
    }
    m_productText.clear();
    retitle();
}

void RecordTool::retitle()
{
    const QString product = lsk("LSK_3_37"), direction = lsk("LSK_3_38"), cycle = lsk("LSK_3_68"), state = lsk("LSK_3_98");
    switch (m_recordType) {
    case 0:
        m_productBtn->setBtnTitle(titleOf(m_cz_p, product));
        m_directionBtn->setBtnTitle(titleOf(m_cz_d, direction));
        m_tradeTypeBtn->setBtnTitle(titleOf(m_cz_t, tradeTypeDefault()));
        break;
    case 1:
        m_productBtn->setBtnTitle(titleOf(m_gd_p, product));
        m_directionBtn->setBtnTitle(titleOf(m_gd_d, direction));
        m_tradeTypeBtn->setBtnTitle(titleOf(m_gd_t, tradeTypeDefault()));
        break;
    case 2:
        m_productBtn->setBtnTitle(titleOf(m_czHis_p, product));
        m_cycleBtn->setBtnTitle(titleOf(m_czHis_c, cycle));
        m_tradeTypeBtn->setBtnTitle(titleOf(m_czHis_t, tradeTypeDefault()));
        break;
    case 3:
        m_productBtn->setBtnTitle(titleOf(m_gdHis_p, product));
        m_cycleBtn->setBtnTitle(titleOf(m_gdHis_c, cycle));
        m_stateBtn->setBtnTitle(titleOf(m_gdHis_s, state));
        m_tradeTypeBtn->setBtnTitle(titleOf(m_gdHis_t, tradeTypeDefault()));
        break;
    case 4: m_productBtn->setBtnTitle(titleOf(m_hq_p, product)); break;
    default: break;
    }
    if (!m_productText.isNull()) m_productBtn->setBtnTitle(m_productText.isEmpty() ? product : m_productText);
}

void RecordTool::configText_Proudct(const QString& text)
{
    // Kept as given: an empty text reads "all" in the language of the moment.
    m_productText = text.isNull() ? QStringLiteral("") : text;
    m_productBtn->setBtnTitle(text.isEmpty() ? lsk("LSK_3_37") : text);
}

void RecordTool::setHideFull(bool hideFull)
{
    m_hideFull = hideFull;
    m_showFullBtn->setVisible(!hideFull && (m_recordType == 2 || m_recordType == 3));
}

void RecordTool::setCloseAllEnable(bool enable)
{
    m_closeAllEnable = enable;
    m_closeAllBtn->setEnabled(enable);
    paintButtonBg(m_closeAllBtn, enable ? theme().Blue_Title() : theme().Line_BG());
    m_closeAllBtn->setContentTintColor(enable ? theme().White_Title() : theme().Light_Title());
}

void RecordTool::changeCloseAllBtnText()
{
    const char* key = m_recordType == 0 ? "LSK_3_55" : m_recordType == 1 ? "LSK_3_63" : m_recordType == 4 ? "LSK_2_76" : nullptr;
    if (key) m_closeAllBtn->setTitle(lsk(key));
    const double w = QFontMetricsF(m_closeAllBtn->font()).horizontalAdvance(m_closeAllBtn->title()) + 12;
    m_closeAllBtn->setGeometry(QRectF(width() - 6 - w, kBtnY, w, kBtnH).toRect());
    if (m_recordType == 0 || m_recordType == 1 || m_recordType == 4) placeFiltersBeforeCloseAll();
}

void RecordTool::placeFiltersBeforeCloseAll()
{
    // The product (140 wide) and, but for price alerts, the direction (155 wide) filters; where the
    // bar is too narrow for them beside the close-all button they share the room before it, 6 from
    // its left edge, in the same proportion, their titles cut.
    constexpr double kLeast = 30, kProductW = 140, kDirectionW = 155;
    const double room = m_closeAllBtn->geometry().x() - kBtnX - kBtnX;
    const bool direction = m_recordType != 4;
    const double productW = direction ? std::min(kProductW, (room - kBtnX) * kProductW / (kProductW + kDirectionW)) : std::min(kProductW, room);
    m_productBtn->configFrame(QRectF(kBtnX, kBtnY, std::max(kLeast, std::floor(productW)), kBtnH));
    if (!direction) return;
    const double x = rightOf(m_productBtn) + kBtnX;
    m_directionBtn->configFrame(QRectF(x, kBtnY, std::clamp(room + kBtnX - x, kLeast, kDirectionW), kBtnH));
}

void RecordTool::pullDown(LTBorderButtton* btn, const QString& name, const std::function<void()>& block)
{
    if (m_showInWindow) {
        if (block) block();
        return;
    }
    NotificationCenter::defaultCenter().post(
        name, QVariantMap{{QStringLiteral("kShowPopX"), double(btn->geometry().x())}, {QStringLiteral("kShowPopY"), 0.0}});
}

void RecordTool::productAction() { pullDown(m_productBtn, NFCK_ShowMenu_Proudct, showMenuProduct); }
void RecordTool::directionAction() { pullDown(m_directionBtn, NFCK_ShowMenu_Direction, showMenuDirection); }
void RecordTool::cycleAction() { pullDown(m_cycleBtn, NFCK_ShowMenu_Cycle, showMenuCycle); }
void RecordTool::stateAction() { pullDown(m_stateBtn, NFCK_ShowMenu_State, showMenuState); }
void RecordTool::tradeTypeAction() { pullDown(m_tradeTypeBtn, NFCK_ShowMenu_TradeType, showMenuTradeType); }

void RecordTool::closeAllAction()
{
    if (!m_closeAllEnable) return;
    NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(m_recordType), m_showInWindow});
}

void RecordTool::showFullAction() { NotificationCenter::defaultCenter().post(NFCK_RecordViewShowFull, qint64(m_recordType)); }

void RecordTool::changeLanguage()
{
    changeCloseAllBtnText();
    retitle();
}

void RecordTool::configBtnsImg()
{
    const bool day = theme().isDay();
    for (LTBorderButtton* b : {m_productBtn, m_directionBtn, m_cycleBtn, m_stateBtn, m_tradeTypeBtn}) {
        b->changeThemeColor();
        b->btn->setContentTintColor(theme().Dark_Title());
        b->btn->setImage(Resources::image(day ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), 2.0));
    }
    m_showFullBtn->setImage(Resources::image(day ? QStringLiteral("OV_Full") : QStringLiteral("B_OV_Full"), 2.0));
}

void RecordTool::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    setPalette(pal);
    setCloseAllEnable(m_closeAllEnable);
    configBtnsImg();
}
