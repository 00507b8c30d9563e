#include "alerts/MAlertChangeCell.h"
#include "foundation/Shorthands.h"

#include "alerts/AlertButton.h"
#include "alerts/MAlertPDView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/MAlertSetMO.h"
#include "model/ProductInfoMO.h"
#include "model/RemindMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "ui/LTBaseMenu.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegularExpression>

namespace {

// The price box: Line_BG with a red border while the price is in error.
class PriceBox final : public QWidget {
public:
    using QWidget::QWidget;
    bool error = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.fillPath(path, theme().Line_BG());
        if (error) {
            p.setPen(QPen(theme().Red_BG(), 1));
            p.drawPath(path);
        }
    }
};

// Digits after the point of a decimal text.
int decimalsOf(const QString& text)
{
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? 0 : int(text.size() - dot - 1);
}

QString fixed(const Decimal& value, int decimals)
{
    QString s = value.rounded(decimals, Decimal::RoundingMode::Plain).toString();
    if (decimals <= 0) return s;
    qsizetype dot = s.indexOf(u'.');
    if (dot < 0) {
        s += u'.';
        dot = s.size() - 1;
    }
    while (s.size() - dot - 1 < decimals) s += u'0';
    return s;
}
} // namespace

MAlertChangeCell::MAlertChangeCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    setGeometry(frame.toRect());
    identifier = QStringLiteral("MAlertChangeCell");
    directList = {lsk("LSK_2_69"), lsk("LSK_2_70")};
    expList = {lsk("LSK_2_80"), lsk("LSK_2_81")};
    m_direct = new MAlertPDView(QRectF(12, 12, 120, 54), this);
    m_pip = new MAlertPDView(QRectF(12, 66, 120, 54), this);
    m_exp = new MAlertPDView(QRectF(12, 120, 120, 54), this);
    m_pip->changeTipW(180);
    QPointer<MAlertChangeCell> self(this);
    m_direct->setMenuBlock([self](QWidget*) { if (self) self->showMenu(0); });
    m_pip->setMenuBlock([self](QWidget*) { if (self) self->showMenu(1); });
    m_exp->setMenuBlock([self](QWidget*) { if (self) self->showMenu(2); });

    m_fieldBg = new PriceBox(this);
    m_field = new QLineEdit(m_fieldBg);
    m_field->setObjectName(QStringLiteral("alertPriceField"));
    m_field->setFrame(false);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(m_field, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    auto* clear = new AlertButton(m_fieldBg);
    clear->imageName = QStringLiteral("close_red");
    clear->hide();
    connect(clear, &QAbstractButton::clicked, this, [this] { setCurPrice(QString()); });
    m_errorBtn = clear;
    m_errorTip = new QLabel(this);
    m_errorTip->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_errorTip->hide();

    auto* cancel = new AlertButton(this);
    connect(cancel, &QAbstractButton::clicked, this, [this] { cancelAction(); });
    m_cancelBtn = cancel;
    auto* sure = new AlertButton(this);
    sure->setObjectName(QStringLiteral("alertConfirm"));
    connect(sure, &QAbstractButton::clicked, this, [this] { sureAction(); });
    m_sureBtn = sure;
    layoutViews();
}

MAlertChangeCell::~MAlertChangeCell() = default;

void MAlertChangeCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    layoutViews();
}

void MAlertChangeCell::layoutViews()
{
    const double W = width(), H = height() > 1 ? height() : kCellH;
    // The side's texts are long in some languages; its box widens as far as the price box beside it
    // still fits.
    m_direct->fitBoxTo(directList, W - m_direct->x() - 13 - 120 - 12);
    const QRectF d = m_direct->geometry();
    const QRectF box(d.right() + 1 + 12, d.top() + 18, 120, 24);
    m_fieldBg->setGeometry(box.toRect());
    m_field->setGeometry(QRectF(6, 0, box.width() - 12, box.height()).toRect());
    m_errorBtn->setGeometry(QRectF(box.width() - box.height(), 0, box.height(), box.height()).toRect());
    m_errorTip->setGeometry(QRectF(box.x(), box.bottom(), box.width(), 15).toRect());
    const double bw = (W - 36) / 2;
    m_cancelBtn->setGeometry(QRectF(12, H - 36, bw, 24).toRect());
    m_sureBtn->setGeometry(QRectF(W - 12 - bw, H - 36, bw, 24).toRect());
    for (LTBaseMenu* m : m_menus)
        if (m) m->setGeometry(rect());
    // The expiry texts are long in some languages; the box takes the row's free width for them.
    m_exp->fitBoxTo(expList, W - m_exp->x() - 12);
}

void MAlertChangeCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG6());
    if (!m_lineHidden) p.fillRect(QRectF(6, height() - 1, width() - 12, 1), theme().Line_BG());
}

void MAlertChangeCell::hideBtmLine()
{
    m_lineHidden = true;
    update();
}

void MAlertChangeCell::applyTexts()
{
    const bool day = theme().isDay();
    m_errorTip->setText(lsk("LSK_2_82"));
    m_errorTip->setFont(NSFont_LT::lt_autoFont(12));
    QPalette pal = m_errorTip->palette();
    pal.setColor(QPalette::WindowText, theme().Red_BG());
    m_errorTip->setPalette(pal);
    m_field->setFont(NSFont_LT::lt_autoFont(16));
    QPalette fp = m_field->palette();
    fp.setColor(QPalette::Text, theme().Dark_Title());
    m_field->setPalette(fp);
    auto* cancel = static_cast<AlertButton*>(m_cancelBtn);
    cancel->setText(lsk("LSK_5_13"));
    cancel->titleColor = theme().ColorTitle_CancleBtn();
    cancel->border = theme().Border_CancleBtn();
    auto* sure = static_cast<AlertButton*>(m_sureBtn);
    sure->setText(lsk("LSK_5_89"));
    sure->titleColor = theme().White_Title();
    sure->fill = theme().Blue_Title();
    m_direct->setTopText(lsk("LSK_2_75"));
    m_exp->setTopText(lsk("LSK_3_62"));
    m_pip->config(lsk("LSK_2_71"), day ? QStringLiteral("MA_Info") : QStringLiteral("B_MA_Info"));
    m_pip->setTopIconH(day ? QStringLiteral("MA_Info1") : QStringLiteral("B_MA_Info1"));
    update();
}

void MAlertChangeCell::bindData(const std::any& data)
{
    if (const auto* mo = std::any_cast<std::shared_ptr<RemindMO>>(&data)) bindData(*mo);
}

void MAlertChangeCell::bindData(const std::shared_ptr<RemindMO>& mo)
{
    m_mo = mo;
    applyTexts();
    if (!m_mo) return;
    configDirectMenuIdx(m_mo->buyType == 2 ? 1 : 0);
    setCurPrice(isAdd ? QString() : m_mo->customizedProfit);
    checkAndConfigPipIdx();
    configExpMenuIdx(m_mo->cycleType == 2 ? 1 : 0);
    m_field->setFocus();
}

void MAlertChangeCell::setASetMO(const std::shared_ptr<MAlertSetMO>& setMO)
{
    m_setMO = setMO;
    pips = setMO ? setMO->pointList_fmt0() : QStringList();
    pipList = setMO ? setMO->pointList_fmt() : QStringList();
    checkAndConfigPipIdx();
}

void MAlertChangeCell::checkAndConfigPipIdx()
{
    if (pips.isEmpty() || !m_mo || !m_setMO) return;
    if (m_mo->floatUpProfit.trimmed().isEmpty()) return configPipMenuIdx(0);
    const qsizetype at = m_setMO->indexOfTolerance(m_mo->floatUpProfit);
    if (at >= 0) configPipMenuIdx(at);
}

void MAlertChangeCell::configDirectMenuIdx(qint64 idx)
{
    if (idx < 0 || idx >= directList.size()) return;
    m_pip->setCanNotShowToltip(false);
    directIdx = idx;
    m_direct->setLeftText(directList.at(idx));
    if (m_mo) m_mo->buyType = idx + 1;
}

void MAlertChangeCell::configPipMenuIdx(qint64 idx)
{
    if (idx < 0 || idx >= pips.size()) return;
    pipIdx = idx;
    curPip = pipList.value(idx);
    m_pip->setLeftText(curPip);
    if (m_mo) m_mo->pip = pips.at(idx);
    configToolTip();
}

void MAlertChangeCell::configExpMenuIdx(qint64 idx)
{
    if (idx < 0 || idx >= expList.size()) return;
    expIdx = idx;
    m_exp->setLeftText(expList.at(idx));
    if (m_mo) m_mo->cycleType = idx + 1;
}

QString MAlertChangeCell::eventId(int action) const
{
    static const char* const kAlert[] = {"1_28_10", "1_28_11", "1_28_12", "1_28_13", "1_28_14"};
    static const char* const kChange[] = {"3_19_1", "3_19_2", "3_19_3", "3_19_4", "3_19_5"};
    return QString::fromLatin1(fromChangeWindow ? kChange[action] : kAlert[action]);
}

LTBaseMenu* MAlertChangeCell::menuFor(int which)
{
    if (m_menus[which]) return m_menus[which];
    auto* menu = new LTBaseMenu(this);
    menu->setGeometry(rect());
    menu->configSubsFrame();
    QPointer<MAlertChangeCell> self(this);
    menu->menuItemBlock = [self, which](qint64 idx, const QString&) {
        if (!self) return;
        if (which == 0) self->configDirectMenuIdx(idx);
        else if (which == 1) self->configPipMenuIdx(idx);
        else self->configExpMenuIdx(idx);
    };
    menu->hide();
    m_menus[which] = menu;
    return menu;
}

void MAlertChangeCell::showMenu(int which)
{
    if (which < 0 || which > 2) return;
    TrackManager::track(eventId(which));
    if (which == 0) m_pip->setCanNotShowToltip(true);
    LTBaseMenu* menu = menuFor(which);
    MAlertPDView* field = which == 0 ? m_direct : which == 1 ? m_pip : m_exp;
    // The direction and tolerance menus keep the width of their value boxes; the expiry menu has its
    // box's width, which fits its texts.
    const double w = field->boxRect().width();
    menu->maxCount = which == 1 ? 3 : 2;
    menu->configContentRect(QRectF(field->x(), field->y() + 44, w, 10));
    QVariantList rows;
    for (const QString& t : which == 0 ? directList : which == 1 ? pipList : expList) rows.append(t);
    menu->selIdx = std::max<qint64>(0, which == 0 ? directIdx : which == 1 ? pipIdx : expIdx);
    menu->configDatas(rows);
    menu->show(true);
}

void MAlertChangeCell::setCurPrice(const QString& price)
{
    m_field->setText(price);
    m_curPrice = price;
    configToolTip();
}

void MAlertChangeCell::controlTextDidChange()
{
    const QString before = m_field->text();
    const QString reduced = NSString_LTABStr::onlyFloatString(before);
    qInfo().noquote() << QStringLiteral("000 alert price = %1").arg(before);
    if (reduced != before) m_field->setText(reduced);
    qInfo().noquote() << QStringLiteral("111 alert price = %1").arg(reduced);
    m_curPrice = reduced;
    if (m_mo) m_mo->customizedProfit = reduced;
    configToolTip();
    checkIsErrorPrice(reduced);
}

bool MAlertChangeCell::checkIsErrorPrice(const QString& price)
{
    const Decimal value = Decimal::fromString(price.trimmed());
    const auto sign = value.compare(Decimal());
    m_error = price.trimmed().isEmpty() || value.isNaN() || !sign || *sign <= 0;
    m_errorBtn->setVisible(m_error);
    m_errorTip->setVisible(m_error);
    static_cast<PriceBox*>(m_fieldBg)->error = m_error;
    m_fieldBg->update();
    return m_error;
}

bool MAlertChangeCell::errorShown() const { return m_error; }

QStringList MAlertChangeCell::bandEnds(const QString& price, const QString& pip, const QString& pointStep,
                                       double calculatePoint, const QString& sample)
{
    const Decimal p = Decimal::fromString(price.trimmed());
    const auto sign = p.compare(Decimal());
    if (price.trimmed().isEmpty() || p.isNaN() || !sign || *sign <= 0) return {QStringLiteral("-"), QStringLiteral("-")};
    static const QRegularExpression kLeadingInt(QStringLiteral("^\\s*(\\d+)"));
    const auto m = kLeadingInt.match(pip);
    const Decimal points = m.hasMatch() ? Decimal::fromString(m.captured(1)) : Decimal();
    Decimal step = Decimal::fromString(pointStep.trimmed());
    if (step.isNaN()) step = Decimal();
    const Decimal d = points * step * Decimal::fromDouble(calculatePoint);
    const int decimals = decimalsOf(sample);
    return {fixed(p - d, decimals), fixed(p + d, decimals)};
}

QString MAlertChangeCell::toolTipText() const { return m_pip->tolTip; }

void MAlertChangeCell::configToolTip()
{
    if (!m_pmo) return reqProductInfoMO();
    const QStringList ends = bandEnds(m_curPrice, curPip, m_pmo->pointStep, m_pmo->calculatePoint, fmtPrice);
    m_pip->setTolTip(WQLanguage::localizedStr(QStringLiteral("LSK_2_74"), {code, ends.at(0), ends.at(1)}));
}

void MAlertChangeCell::setCode(const QString& productCode)
{
    if (productCode == code) return;
    code = productCode;
    m_pmo.reset();
}

void MAlertChangeCell::reqProductInfoMO()
{
    if (code.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    if (const auto cached = hub.pmoCache.value(code)) {
        m_pmo = cached;
        return configToolTip();
    }
    if (m_infoAskedFor == code) return;
    m_infoAskedFor = code;
    QPointer<MAlertChangeCell> self(this);
    const QString asked = code;
    hub.reqProductInfoWithCode(asked, [self, asked](const LTResponse& r) {
        if (!self) return;
        // Answered, whether the row still shows that code or not: a later ask is not held back.
        if (self->m_infoAskedFor == asked) self->m_infoAskedFor.clear();
        if (self->code != asked || !r.success()) return;
        const auto info = LTPublicData::sharedData().pmoCache.value(asked);
        if (!info) return;
        self->m_pmo = info;
        // Refreshed as soon as the details arrive rather than at the next change.
        self->configToolTip();
    });
}

void MAlertChangeCell::cancelAction()
{
    TrackManager::track(eventId(3));
    m_curPrice.clear();
    if (cancelBlock) cancelBlock(m_mo, isAdd);
}

void MAlertChangeCell::sureAction()
{
    TrackManager::track(eventId(4));
    if (checkIsErrorPrice(m_field->text())) return;
    if (sureBlock) sureBlock(m_mo, isAdd);
}
