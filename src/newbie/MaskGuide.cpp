/*
 * Lays out and runs a hint bubble, and keeps the per-user flags that say which hints were shown.
 * setTyp turns a guide type into text, arrow and geometry, measuring the text first because the
 * bubble's height and the arrow's place depend on it. show sets the flag and shut hides the view
 * and detaches it; types 1 to 4 take their own path through both, and closing step 1 or 2 asks for
 * the next one by notification. m_showing, not visibility, records that a guide is active, since a
 * view without a parent can be active while hidden.
 */
#include "newbie/MaskGuide.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The position in this table is the guide type, and the table of notifications below runs in the
// same order. Both hold ten entries, which is what the "type <= 9" tests rely on before indexing.
const char* const kNamed[] = {"UDK_MG_QuanTip",  "UDK_MG_QuanUse1", "UDK_MG_QuanUse2",     "UDK_MG_QuanUse3",
                              "UDK_MG_QuanUse4", "UDK_MG_Hold",     "UDK_MG_Order",        "UDK_MG_Recharge",
                              "UDK_MG_Quan_NewUser", "UDK_MG_Quan_ShutOrderLoss"};
// The notification that asks a guide's owner to show it again.
const QString* const kNotices[] = {&NFCK_MG_QuanTip, &NFCK_MG_QuanUse1, &NFCK_MG_QuanUse2, &NFCK_MG_QuanUse3,
                                   &NFCK_MG_QuanUse4, &NFCK_MG_Hold, &NFCK_MG_Order, &NFCK_MG_Recharge,
                                   &NFCK_MG_Quan_NewUser, &NFCK_MG_Quan_ShutOrderLoss};
// The guides a registration brings back, in the order they are cleared.
constexpr quint64 kNewUserGuides[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 21, 22, 23, 24, 25};
// Width kept free at the right edge of the window; the guides with a right-hand arrow end where it
// begins.
constexpr double kRightColumnW = 240;

void setFlag(quint64 type, bool shown) { NSUserDefaults_LT::lt_setObj(shown, MaskGuide::keyWithType(type)); }
} // namespace

// For user id 42, type 3 gives "UDK_MG_QuanUse3_42" and type 21 gives "MaskGuideType_21_42". The
// id is read on each call, so the same type leads to another flag once the user changes.
QString MaskGuide::keyWithType(quint64 type)
{
    const QString base = type <= 9 ? QString::fromLatin1(kNamed[type]) : QStringLiteral("MaskGuideType_%1").arg(type);
    return base + QLatin1Char('_') + LTUser::userId();
}

bool MaskGuide::notShow(quint64 type)
{
    if (!LTUser::hasLogin()) return true;
    return !NSUserDefaults_LT::lt_objFoKey(keyWithType(type)).toBool();
}

void MaskGuide::clearLocFlag()
{
    for (quint64 type : kNewUserGuides) setFlag(type, false);
}

MaskGuide* MaskGuide::showType(quint64 type, QWidget* parent)
{
    auto* view = new MaskGuide(type, parent);
    view->show();
    return view;
}

MaskGuide::MaskGuide(QWidget* parent) : LTSubBase(parent)
{
    createView();
    // The type is still 0 and nothing is showing yet, so this only hides the view: it keeps its
    // parent and no event is tracked.
    shut();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logout(); });
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_MG_Hide, [this](const Notification& n) { hideMask(n); });
}

MaskGuide::MaskGuide(quint64 type, QWidget* parent) : MaskGuide(parent) { setTyp(type); }

MaskGuide::~MaskGuide() = default;

void MaskGuide::createView()
{
    m_labFont = NSFont_LT::lt_autoSFontSize(16);
    m_arrowIV = new LTBaseIV(this);
    m_maskView = new LTSubBase(this);
    m_maskView->setObjectName(QStringLiteral("maskView"));
    // A plain widget subclass paints a style sheet background only with this attribute. The
    // selector by object name keeps the bubble's style from spreading to the label and button
    // inside it.
    m_maskView->setAttribute(Qt::WA_StyledBackground);
    m_maskView->setStyleSheet(QStringLiteral("#maskView { background: rgba(15, 23, 47, 204); border-radius: 3px; }"));
    const QColor white = DayNightThemeManager::sharedData().White_Title();
    m_lab = new QLabel(m_maskView);
    m_lab->setWordWrap(true);
    m_lab->setFont(m_labFont);
    m_lab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(white.name()));
    m_btn = new QPushButton(m_maskView);
    m_btn->setFont(NSFont_LT::lt_autoSFontSize(16));
    m_btn->setCursor(Qt::PointingHandCursor);
    m_btn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 3px; }")
                             .arg(white.name(), DayNightThemeManager::sharedData().aBlue_BG().name()));
    connect(m_btn, &QPushButton::clicked, this, [this] { shut(); });
}

// Types 0 to 3 point left, right, up and down; a higher value is treated as down. The arrow lies
// outside the bubble, so a sideways one widens the view by 9 (173 to 182) and an upright one adds
// 9 to its height. For left and up the bubble itself moves over by 9 to make room.
void MaskGuide::setArrowType(uint arrowType)
{
    m_arrowType = arrowType;
    switch (arrowType) {
    case 0: m_imgName = QStringLiteral("MaskArrow_l"); m_arrw = 9; m_arrh = 23; m_arrx = 0; m_bgx = 9; m_bgy = 0; m_cvw_add = 9; m_cvh_add = 0; break;
    case 1: m_imgName = QStringLiteral("MaskArrow_r"); m_arrw = 9; m_arrh = 23; m_arrx = m_bgw; m_bgx = 0; m_bgy = 0; m_cvw_add = 9; m_cvh_add = 0; break;
    case 2: m_imgName = QStringLiteral("MaskArrow_u"); m_arrw = 23; m_arrh = 9; m_arry = 0; m_bgx = 0; m_bgy = 9; m_cvw_add = 0; m_cvh_add = 9; break;
    default: m_imgName = QStringLiteral("MaskArrow_d"); m_arrw = 23; m_arrh = 9; m_arry = m_bgh; m_bgx = 0; m_bgy = 0; m_cvw_add = 0; m_cvh_add = 9; break;
    }
}

// Needs the measured bubble height, so it runs after the layout of label and button. The down
// arrow's y was set by setArrowType from the previous height and is renewed here. Otherwise a
// coordinate of 0 means "not placed" and gets centred, while a preset such as the 3 of the
// right-hand guides stays.
void MaskGuide::configArrXY()
{
    if (m_arrowType == 3) m_arry = m_bgh;
    if (m_arrowType >= 2) {
        if (m_arrx == 0) m_arrx = (m_bgw + m_cvw_add - m_arrw) / 2;
    } else if (m_arry == 0) {
        m_arry = (m_bgh + m_cvh_add - m_arrh) / 2;
    }
}

// Valid for types 1 to 4 only, since type - 1 indexes the table unchecked; setTyp makes sure of
// that with step4Type.
void MaskGuide::configStep4(quint64 type)
{
    static const struct { const char* text; double x, y; } kSteps[] = {
        {"LSK_8_2", 100, 200}, {"LSK_8_4", 100, 200}, {"LSK_8_6", 100, 300}, {"LSK_8_8", 300, 400}};
    const auto& s = kSteps[type - 1];
    setArrowType(0);
    m_labText = WQLanguage::ltLocalizedStr(QString::fromLatin1(s.text));
    m_cvx = s.x;
    m_cvy = s.y;
}

void MaskGuide::setTyp(quint64 type)
{
    // Stored first because step4Type, used below, tests m_typ.
    m_typ = type;
    m_btn->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_46")));
    const LTPublicData& hub = LTPublicData::sharedData();
    // Places the view so that its right edge meets the column: with a window width of 1440 this is
    // 1440 - 240 - 182 = 1018, and the view ends at 1200.
    const double rightX = hub.sw - kRightColumnW - (m_bgw + 9);  // the arrow's 9 points are added by setArrowType
    auto text = [](const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); };
    if (step4Type()) {
        configStep4(type);
    } else {
        switch (type) {
        case 0: case 6: case 8: case 9:
            setArrowType(1);
            m_labText = text(type == 0 ? "LSK_8_1" : type == 6 ? "LSK_8_11" : type == 8 ? "LSK_8_13" : "LSK_8_14");
            m_cvx = rightX;
            m_cvy = type == 6 ? hub.righSelCodeY : 42;
            m_arry = 3;
            break;
        case 5:
            setArrowType(3);
            m_labText = text("LSK_8_10");
            // With mainMidBtmW at 855 the centre is 800 * 0.125 + 61 = 161 and the view starts at
            // 161 - 86.5 = 74.5. The centred arrow has its middle 86.5 into the view, so it points
            // at 161.
            m_centerX = (hub.mainMidBtmW - 55) * 0.25 * 0.5 + 61;
            m_cvx = m_centerX - m_bgw / 2;
            m_cvy = hub.mainMidBtmY;
            m_cvyNeedSubVH = true;
            break;
        case 7: case 10: case 11:
            setArrowType(0);
            m_labText = text(type == 7 ? "LSK_8_12" : type == 10 ? "LSK_9_37" : "LSK_9_38");
            m_cvx = 42;
            m_cvy = type == 7 ? hub.sh - 105 - 21 : 231;
            m_cvyNeedSubVH_2 = true;
            break;
        case 30:
            setArrowType(3);
            m_labText = text("LSK_3_246");
            break;
        default: break;
        }
    }
    // A measured text height of 40 gives a label of 52, a button at 12 + 52 + 6 = 70 and a bubble
    // of 70 + 24 + 12 = 106. A left arrow is then centred at (106 - 23) / 2 = 41.5.
    const double labH = NSString_LTABStr::lt_boundingH(m_labText, m_btnw, m_labFont) + 12;
    m_lab->setText(m_labText);
    m_lab->setGeometry(QRectF(m_mar, m_mar, m_btnw, labH).toRect());
    const double btnY = m_mar + labH + m_btny;
    m_btn->setGeometry(QRectF(m_mar, btnY, m_btnw, m_btnh).toRect());
    m_bgh = btnY + m_btnh + m_mar;
    m_maskView->setGeometry(QRectF(m_bgx, m_bgy, m_bgw, m_bgh).toRect());
    configArrXY();
    // Comes after configArrXY to replace its centring: the steps have fixed arrow heights, and
    // step 4 counts from the bottom, 106 - 34 = 72 for a bubble of 106.
    if (step4Type()) m_arry = type == 1 || type == 3 ? 34 : type == 2 ? 46 : m_bgy + m_bgh - 34;
    QImage arrow = Resources::image(m_imgName, 2);
    m_arrowIV->setImage(arrow);
    m_arrowIV->setGeometry(QRectF(m_arrx, m_arry, m_arrw, m_arrh).toRect());
    double y = m_cvy;
    // The position could not include the height before the text was measured. The first flag puts
    // the view's bottom edge on m_cvy, the second centres the view on it.
    if (m_cvyNeedSubVH) y -= m_bgh + m_cvh_add;
    if (m_cvyNeedSubVH_2) y -= (m_bgh + m_cvh_add) / 2;
    setGeometry(QRectF(m_cvx, y, m_bgw + m_cvw_add, m_bgh + m_cvh_add).toRect());
}

void MaskGuide::show()
{
    if (m_showing) return;
    m_showing = true;
    if (step4Type()) {
        NSView_SaveImg::setATag(this, qint64(m_typ));
        setVisible(parentWidget() != nullptr);  // never a window of its own
        setFlag(m_typ, true);
        return;
    }
    static const QHash<quint64, QString> kShowEvents{{8, QStringLiteral("9_1_1")}, {5, QStringLiteral("9_3_1")},
                                                     {6, QStringLiteral("9_4_1")}, {7, QStringLiteral("9_5_1")}};
    if (kShowEvents.contains(m_typ)) TrackManager::track(kShowEvents.value(m_typ));
    // A suppressed guide leaves its flag unset, so notShow still allows it later, and m_showing
    // goes back to false so that the guard at the top lets another show through. Its show event
    // has already been tracked by then.
    if (checkRightHide()) {
        setVisible(false);
        m_showing = false;
        return;
    }
    setVisible(parentWidget() != nullptr);  // never a window of its own
    setFlag(m_typ, true);
}

// Concerns only the guides that setTyp places beside the right column, which have nothing to point
// at while that column is hidden.
bool MaskGuide::checkRightHide() const
{
    if (m_typ != 0 && m_typ != 6 && m_typ != 8 && m_typ != 9) return false;
    return !LTUser::hasLogin() || LTPublicData::sharedData().hideRightView;
}

void MaskGuide::shut()
{
    const bool wasShowing = m_showing;
    m_showing = false;
    setVisible(false);
    if (step4Type()) {
        // Once detached, the view is no longer deleted along with its former parent.
        setParent(nullptr);
        if (!wasShowing) return;
        TrackManager::track(QStringLiteral("9_2_%1").arg(m_typ * 2));
        // The finished step travels as text, "1" or "2"; steps 3 and 4 post nothing.
        if (m_typ <= 2) NotificationCenter::defaultCenter().post(NFCK_ShowMaskNext, QString::number(m_typ));
        return;
    }
    static const QHash<quint64, QString> kShutEvents{{8, QStringLiteral("9_1_2")}, {5, QStringLiteral("9_3_2")},
                                                     {6, QStringLiteral("9_4_2")}, {7, QStringLiteral("9_5_2")}};
    if (wasShowing && kShutEvents.contains(m_typ)) TrackManager::track(kShutEvents.value(m_typ));
    if (parentWidget() && wasShowing) setParent(nullptr);
}

void MaskGuide::logout() { shut(); }

void MaskGuide::hideMask(const Notification& n)
{
    // Without an object the notification closes whichever guide this is; with one, such as 5, it
    // closes only a guide of that type.
    if (!n.object.isValid() || n.object.isNull() || n.object.toULongLong() == m_typ) shut();
}

void MaskGuide::resize()
{
    // Running setTyp again picks up the current window measures and language, but it also sets the
    // geometry, so a caller that moved the view has to place it again.
    if (m_showing) setTyp(m_typ);
}

void MaskGuide::changeLanguage() { resize(); }

void MaskGuide::changeLanguage1()
{
    if (!m_showing) return;
    // Cleared before posting, so that an observer asking notShow during the notification already
    // gets true. Types above 9 have no notification and only lose their flag.
    setFlag(m_typ, false);
    if (m_typ <= 9) NotificationCenter::defaultCenter().post(*kNotices[m_typ]);
}

void MaskGuide::noKeyShow()
{
    if (checkRightHide()) {
        setVisible(false);
        return;
    }
    // Counts the guide as shown without making this view visible.
    m_showing = true;
    setFlag(m_typ, true);
}

void MaskGuide::showInKeyWindow()
{
    QWidget* window = LTPublicData::sharedData().keyWindow;
    if (!window) return;
    setParent(window);
    move(pos());
    // Changing the parent hides a widget, so visibility is restored from m_showing; a guide that
    // was shut stays hidden.
    setVisible(m_showing);
    raise();
}
