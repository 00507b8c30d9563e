/*
 * Builds and runs the frameless login window, with a login and a registration tab for an e-mail or
 * a phone account. m_isLogin and m_isEmailLogin decide which boxes show, where they stand and what
 * submit demands; setIsLogin and setIsEmailLogin change them and then refresh layout, errors and
 * buttons. m_curTxf is the box that carries the focus frame, and m_borders keeps the frame colour
 * of each box so that a restyle can repeat it. Edits, focus changes and the start or end of a
 * request lead to reloadClearBtn, which decides whether submit can be pressed.
 */
#include "account/LoginRegisterWindow.h"
#include "foundation/Shorthands.h"

#include "account/AreaCodeView.h"
#include "account/LoginField.h"
#include "account/LoginLineEdit.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQTextField.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWindow>

namespace {
// The theme in force, not the choice stored for the current login state: a logout keeps the
// theme the user had on, while the logged-out choice may differ.
bool isDay() { return DayNightThemeManager::sharedData().isDay(); }
QString themed(const QString& day, const QString& night) { return isDay() ? day : night; }
QString css(const QColor& c) { return c.name(QColor::HexArgb); }
const QColor kNightSoft(0xA6, 0xAE, 0xBE);
constexpr double kAccountY = 119;
// As high as the 18 pixel gap reloadRightView leaves under a box, so the error line fits between
// two boxes without moving them.
constexpr double kErrorH = 18;
} // namespace

// The widgets must exist before anything else here runs, since the later calls and both observers
// write to them. The translucent background lets the corners that paintEvent leaves out show what
// lies behind the window. exitAction quits the program unless the owner puts another action in its
// place.
LoginRegisterWindow::LoginRegisterWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginRegisterWindow"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("Qorvex Vantro"));
    exitAction = [] { QCoreApplication::quit(); };
    createView();
    keepLoginConfig();
    reqLoginTelCode();
    reqEmailRegisterEnable();
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_LoginSuccess, [this](const Notification&) { oauthLoginSuccess(); });
}

LoginRegisterWindow::~LoginRegisterWindow() { m_timer.stop(); }

// ---------------------------------------------------------------- building

QPushButton* LoginRegisterWindow::makeIconBtn(QWidget* parent, const QRectF& frame)
{
    auto* b = new QPushButton(parent);
    b->setGeometry(frame.toRect());
    b->setFlat(true);
    // Without a focus policy a click on a clear or send button leaves the keyboard focus in the
    // text box.
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return b;
}

// Creates a box of the right view and wires it to the shared handlers: Return submits, a press
// begins editing, and typing runs the filter and clears errors. The box starts with a transparent
// frame in m_borders.
LoginLineEdit* LoginRegisterWindow::makeTxf(const QRectF& frame, const QString& leftImg)
{
    auto* f = new LoginLineEdit(m_rightView);
    f->setGeometry(frame.toRect());
    f->setFont(NSFont_LT::lt_autoFont(16));
    if (!leftImg.isEmpty()) {
        auto* icon = new QLabel(f);
        icon->setObjectName(QStringLiteral("ImgStringTag"));
        icon->setGeometry(0, 0, 30, 30);
        icon->setAlignment(Qt::AlignCenter);
        // Only the day name is kept here; setTxfIcons reads it back and loads the picture for the
        // theme in force.
        icon->setProperty("dayImage", leftImg);
        f->setTextMargins(30, 0, 6, 0);
    } else {
        f->setTextMargins(6, 0, 6, 0);
    }
    f->enterAction = [this] { passEnter(); };
    f->tapAction = [this, f] { textFieldDidBeginEditing(f); };
    f->focusInAction = [this, f] {
        // Focus can also arrive by the Tab key, without a press. The check skips a box that is
        // already the current one.
        if (m_curTxf != f) textFieldChoose(f);
    };
    connect(f, &QLineEdit::textEdited, this, [this, f] { textFieldDidChange(f); });
    // The submit rule follows every change, also a text the program sets.
    connect(f, &QLineEdit::textChanged, this, [this] { reloadClearBtn(); });
    m_borders.insert(f, Qt::transparent);
    return f;
}

QPushButton* LoginRegisterWindow::makeImgTitleBtn(const QString& title, bool checkbox)
{
    auto* b = new QPushButton(title, m_rightView);
    b->setCheckable(true);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    // Read back in reloadBtnAbsAndColor, which gives check boxes and radios different pictures,
    // colours and weights.
    b->setProperty("isCheckBox", checkbox);
    connect(b, &QPushButton::clicked, this, [this, b] { imgTitleBtnAction(b); });
    return b;
}

void LoginRegisterWindow::createView()
{
    m_tipLab = new QLabel(this);
    m_tipLab->setAlignment(Qt::AlignCenter);
    m_tipLab->setWordWrap(true);
    m_tipLab->setGeometry(30, 75 + 207 + 3, 210, 30);
    m_tipLab->setFont(NSFont_LT::lt_autoFont(12));

    m_rightView = new QWidget(this);
    m_rightView->setObjectName(QStringLiteral("loginRightView"));
    m_rightView->setAttribute(Qt::WA_StyledBackground, true);
    m_rightView->setGeometry(kLeftW, 0, int(continerW), kHeight);

    m_closeBtn = makeIconBtn(m_rightView, QRectF(330, 0, 30, 30));
    connect(m_closeBtn, &QPushButton::clicked, this, &LoginRegisterWindow::exitApp);

    m_segment = new WQSegmentView(QRectF(18, 42, 312, 30), m_rightView);
    m_segment->fontSize = 16;
    m_segment->setMoveLineSize(QSizeF(26, 2));
    m_segment->delegate = this;

    m_emailBtn = makeImgTitleBtn(QString(), false);
    m_emailBtn->setObjectName(QStringLiteral("emailBtn"));
    m_mobileBtn = makeImgTitleBtn(QString(), false);
    m_mobileBtn->setObjectName(QStringLiteral("mobileBtn"));

    m_emailTxf = makeTxf(QRectF(leftM, kAccountY, txfw, txfh), QStringLiteral("DL_Email"));
    m_emailTxf->setObjectName(QStringLiteral("emailTxf"));
    m_areaTxf = makeTxf(QRectF(leftM, kAccountY, 80, txfh), QString());
    m_areaTxf->setObjectName(QStringLiteral("areaTxf"));
    // The dialling code is picked from the list and never typed, so the box takes no input;
    // pressing it opens the list instead.
    m_areaTxf->setReadOnly(true);
    m_areaTxf->setTextMargins(8, 0, 24, 0);
    m_showAreaBtn = makeIconBtn(m_areaTxf, QRectF(80 - 24, 0, 21, 30));
    connect(m_showAreaBtn, &QPushButton::clicked, this, &LoginRegisterWindow::txfBtnActin);
    m_phoneTxf = makeTxf(QRectF(leftM + 80 + 6, kAccountY, txfw - 86, txfh), QStringLiteral("DL_Mobile"));
    m_phoneTxf->setObjectName(QStringLiteral("phoneTxf"));
    // One button serves both the e-mail and the phone box, which share this right edge; clearAdmin
    // empties whichever of the two is in use.
    m_adminClearBtn = makeIconBtn(m_rightView, QRectF(300, kAccountY, 30, 30));
    m_adminClearBtn->hide();
    connect(m_adminClearBtn, &QPushButton::clicked, this, &LoginRegisterWindow::clearAdmin);

    m_verCodeTxf = makeTxf(QRectF(leftM, 167, txfw, txfh), QString());
    m_verCodeTxf->setObjectName(QStringLiteral("verCodeTxf"));
    m_verRightView = new QWidget(m_verCodeTxf);
    // 81 is the clear button's 21 plus the send button's 54 plus 6 to spare. The text margin below
    // repeats it, so the code never runs under the buttons. changeLanguage recomputes both for
    // longer titles.
    m_verRightView->setGeometry(int(txfw - 81), 0, 81, 30);
    m_verCodeClearBtn = makeIconBtn(m_verRightView, QRectF(0, 0, 21, 30));
    m_verCodeClearBtn->hide();
    connect(m_verCodeClearBtn, &QPushButton::clicked, this, &LoginRegisterWindow::clearVerCode);
    m_verCodeSendBtn = makeIconBtn(m_verRightView, QRectF(21, 0, 54, 30));
    m_verCodeSendBtn->setObjectName(QStringLiteral("verCodeSendBtn"));
    m_verCodeSendBtn->setFont(NSFont_LT::lt_autoFont(16));
    m_verCodeSendBtn->setEnabled(false);
    connect(m_verCodeSendBtn, &QPushButton::clicked, this, &LoginRegisterWindow::sendCodeAction);
    m_verCodeTxf->setTextMargins(6, 0, 81, 0);

    // The password box starts at the height of the code box; reloadRightView moves it further down
    // when both are needed.
    m_passWordTxf = new LoginField(QRectF(leftM, 167, txfw, txfh), m_rightView);
    m_passWordTxf->setObjectName(QStringLiteral("passWordTxf"));
    m_passWordTxf->setFieldType(1);
    m_passWordTxf->tapTxfAction = [this](LoginField* f) { textFieldChoose(f); };
    m_passWordTxf->editBlock = [this](int, const QString&) { reloadClearBtn(); };
    m_passWordTxf->enterAction = [this] { passEnter(); };
    // This catches text set by the program as well, such as the clearing on a tab change, which
    // editBlock does not report.
    m_passWordTxf->textChangedAction = [this] { reloadClearBtn(); };
    m_borders.insert(m_passWordTxf, Qt::transparent);
    m_passClearBtn = makeIconBtn(m_rightView, QRectF(270, 167, 30, 30));
    m_passClearBtn->hide();
    connect(m_passClearBtn, &QPushButton::clicked, this, &LoginRegisterWindow::clearPass);
    // The box's own clear button gives way to the window's, which follows the focus frame.
    m_passWordTxf->showsClearButton = false;

    m_keepBtn = makeImgTitleBtn(QString(), true);
    m_keepBtn->setObjectName(QStringLiteral("keepBtn"));
    m_forgetBtn = new QPushButton(m_rightView);
    m_forgetBtn->setFlat(true);
    m_forgetBtn->setFocusPolicy(Qt::NoFocus);
    m_forgetBtn->setCursor(Qt::PointingHandCursor);
    m_forgetBtn->setFont(NSFont_LT::lt_autoFont(14));
    connect(m_forgetBtn, &QPushButton::clicked, this, &LoginRegisterWindow::forgotPass);

    m_submitBtn = new QPushButton(m_rightView);
    m_submitBtn->setObjectName(QStringLiteral("loginButton"));
    m_submitBtn->setCursor(Qt::PointingHandCursor);
    m_submitBtn->setFont(NSFont_LT::lt_autoFont(16));
    connect(m_submitBtn, &QPushButton::clicked, this, &LoginRegisterWindow::submitAction);
    // Submit is worked out again when a request starts and when it ends, so it is blocked in
    // between and comes back by itself.
    m_reqGuard.setBusyChanged([this](bool) { reloadClearBtn(); });

    m_errorLab = new QLabel(m_rightView);
    m_errorLab->setFont(NSFont_LT::lt_autoFont(12));
    m_errorLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_errorLab->setGeometry(int(leftM), 149, int(txfw), int(kErrorH));
    m_errorLab->hide();

    m_otherErrorLab = new QLabel(m_rightView);
    m_otherErrorLab->setFont(NSFont_LT::lt_autoFont(12));
    m_otherErrorLab->setWordWrap(true);
    m_otherErrorLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_otherErrorLab->hide();

    m_voiceAuthLab = new QLabel(m_rightView);
    m_voiceAuthLab->setFont(NSFont_LT::lt_autoFont(12));
    m_voiceAuthLab->setTextFormat(Qt::RichText);
    m_voiceAuthLab->setAlignment(Qt::AlignCenter);
    m_voiceAuthLab->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_voiceAuthLab, &QLabel::linkActivated, this, &LoginRegisterWindow::voiceLinkClicked);
    // Under the submit button and over the provider strip's empty top, so it never covers a control.
    m_voiceAuthLab->setGeometry(int(leftM), kHeight - 24, int(txfw), 17);
    m_voiceAuthLab->hide();

    m_otherLoginView = new QWidget(m_rightView);
    // Low in the window, so a notice of two lines fits above the buttons.
    m_otherLoginView->setGeometry(0, kHeight - 42, int(continerW), 42);
    // The strip goes behind its siblings because the voice link, 24 above the window's bottom,
    // lies inside the strip's 42 pixels.
    m_otherLoginView->lower();

    const double areaBottom = kAccountY + txfh;
    // The list runs from 2 under the account row to 18 above the window's bottom, so it covers the
    // boxes below while open.
    m_codeView = new AreaCodeView(QRectF(leftM, areaBottom + 2, 210, kHeight - (areaBottom + 2) - 18), m_rightView);
    m_codeView->hide();
    m_codeView->isLoginAlet = true;
    // The choice is stored before the list closes, so the area box already shows the new code when
    // it is uncovered.
    m_codeView->clickAreaAction = [this](const std::shared_ptr<AreaMo>& mo) {
        setCurTelMo(mo);
        hideArea();
    };

    m_segment->setTitles(QStringList{lsk("LSK_1_1"), lsk("LSK_1_2")});
    m_emailBtn->setChecked(true);
    reloadRightView();
}

// ---------------------------------------------------------------- accessors

QLineEdit* LoginRegisterWindow::emailField() const { return m_emailTxf; }
QLineEdit* LoginRegisterWindow::areaField() const { return m_areaTxf; }
QLineEdit* LoginRegisterWindow::phoneField() const { return m_phoneTxf; }
QLineEdit* LoginRegisterWindow::codeField() const { return m_verCodeTxf; }
// Callers that read, clear or mark the account go through here, so they need not ask which of the
// two modes is on.
QLineEdit* LoginRegisterWindow::accountField() const
{
    return m_isEmailLogin ? static_cast<QLineEdit*>(m_emailTxf) : static_cast<QLineEdit*>(m_phoneTxf);
}
// The password box holds two edits, and only the visible one is sure to hold the latest typing, so
// the open eye decides which is returned.
QLineEdit* LoginRegisterWindow::passwordField() const
{
    return m_passWordTxf->openEye() ? static_cast<QLineEdit*>(m_passWordTxf->field())
                                    : static_cast<QLineEdit*>(m_passWordTxf->fieldPass());
}
QColor LoginRegisterWindow::borderColorOf(const QWidget* field) const { return m_borders.value(field, Qt::transparent); }

QString LoginRegisterWindow::accountText() const { return accountField()->text(); }

// Empty for an e-mail account; for a phone account "+44" in the box gives "44".
QString LoginRegisterWindow::telCodeText() const
{
    if (m_isEmailLogin) return QString();
    return QString(m_areaTxf->text()).remove(QLatin1Char('+'));
}


// ---------------------------------------------------------------- showing

void LoginRegisterWindow::showWindow()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    // The window is centred over the main window, and stays where it was when there is no other
    // window to go by.
    if (main && main != this && main->geometry().isValid())
        move(main->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
    show();
    raise();
    activateWindow();
    // Undoes the zero opacity that hideWindow left behind.
    setWindowOpacity(1);
    keepLoginConfig();
    // Set after keepLoginConfig, so each showing starts with the box ticked. setChecked sends no
    // clicked signal, so nothing is tracked, and changeLanguage below draws the new state.
    m_keepBtn->setChecked(true);
    changeLanguage();
    changeThemeColor();
    // The main window goes last, once the login window is up, so the user is not left without a
    // window in between.
    if (main && main != this) {
        main->hide();
        main->setWindowOpacity(0);
    }
}

void LoginRegisterWindow::hideWindow()
{
    setWindowOpacity(0);
    hide();
    // The provider login and the voice link are reset here, so neither is left over at the next
    // showing.
    setIsOtherLogin(false);
    m_canShowVoiceAuth = false;
    showVoiceAuthLab();
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main || main == this) return;
    // The opacity returns even when nobody is logged in and the main window stays hidden;
    // otherwise it would be invisible when shown later.
    main->setWindowOpacity(1);
    if (LTUser::hasLogin() && !main->isVisible()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

// ---------------------------------------------------------------- tabs and modes

void LoginRegisterWindow::setIsEmailLogin(bool isEmail)
{
    // The comparison has to come before the flag is set. Only a real change of mode drops the
    // password; choosing the same mode again keeps it.
    if (isEmail != m_isEmailLogin) m_passWordTxf->setStringValue(QString());
    m_isEmailLogin = isEmail;
    // Both states are set outright, because a checkable button flips itself when clicked: a second
    // click on the chosen radio would otherwise leave neither chosen.
    m_emailBtn->setChecked(isEmail);
    m_mobileBtn->setChecked(!isEmail);
    m_emailTxf->setVisible(isEmail);
    m_areaTxf->setVisible(!isEmail);
    m_phoneTxf->setVisible(!isEmail);
    m_submitBtn->setText(m_isLogin ? lsk("LSK_1_1") : lsk("LSK_1_2"));
    // Needs the new mode, as accountField now names the other box and the code rule may start or
    // stop to apply.
    reloadClearBtn();
    hideArea();
    clearError();
    reloadRightView();
    showVoiceAuthLab();
    reloadBtnAbsAndColor();
}

// Index 0 is the login tab and 1 the registration tab. Leaving login stores the typed account with
// its mode and empties both account boxes; coming back restores it.
void LoginRegisterWindow::selectIdx(qint64 idx)
{
    if (idx == 1 && m_isLogin) {
        // Must be read before the boxes are cleared below.
        m_adminStr = accountText();
        m_adminStrType = m_isEmailLogin;
        m_emailTxf->clear();
        m_phoneTxf->clear();
        setIsLogin(false);
        TrackManager::track(QStringLiteral("4_1_18"));
        return;
    }
    if (idx == 0 && !m_isLogin) {
        // Restored only into the mode it was typed in: an e-mail address saved on the login tab is
        // not put into the phone box if registration switched to phone meanwhile.
        if (!m_adminStr.isEmpty() && m_adminStrType == m_isEmailLogin) accountField()->setText(m_adminStr);
        setIsLogin(true);
        return;
    }
    // Reached when the current tab is chosen again; setIsLogin then refreshes the layout but
    // clears no box.
    setIsLogin(idx == 0);
    if (idx == 1) TrackManager::track(QStringLiteral("4_1_18"));
}

void LoginRegisterWindow::setIsLogin(bool isLogin)
{
    // The clearing happens on a real change of tab only, so a repeated call keeps what the user
    // typed.
    if (isLogin != m_isLogin) {
        m_passWordTxf->setStringValue(QString());
        m_verCodeTxf->clear();
        clearError();
        m_isLogin = isLogin;
        // Comes after the flag, because the submit rule asks for a code only during registration
        // by phone.
        reloadClearBtn();
    }
    m_isLogin = isLogin;
    if (!isLogin) checkSendCodeNormal();
    m_codeView->isLogin = isLogin;
    reloadRightView();
    checkOtherErrorLab();
    // May switch an e-mail registration to phone, and then runs the layout again through
    // setIsEmailLogin.
    checkHideEmailView();
    showVoiceAuthLab();
}

double LoginRegisterWindow::submitY() const { return m_submitBtn->y(); }

void LoginRegisterWindow::reloadRightView()
{
    // Only registration by phone has a code row; the other three combinations share one layout.
    const bool withCode = !m_isLogin && !m_isEmailLogin;
    m_keepBtn->setVisible(m_isLogin);
    m_forgetBtn->setVisible(m_isLogin);
    m_verCodeTxf->setVisible(withCode);
    // With boxes 30 high the password stands at 119 + 30 + 18 = 167. With a code row, which ends
    // at 197, it stands at 197 + 18 = 215. The + 1 is there because QRect::bottom() gives the last
    // pixel inside.
    const double passY = withCode ? m_verCodeTxf->geometry().bottom() + 1 + 18 : kAccountY + txfh + 18;
    m_passWordTxf->move(int(leftM), int(passY));
    // Two box heights from the right end, because the eye takes the last one.
    m_passClearBtn->move(int(leftM + txfw - 2 * txfh), int(passY));
    const double passBottom = passY + txfh;
    // With boxes 30 high, submit is at 167 + 30 + 54 = 251 without a code row and at 215 + 30 + 48
    // = 293 with one.
    m_submitBtn->setGeometry(int(leftM), int(passBottom + (withCode ? 48 : 54)), int(txfw), int(txfh));
    m_submitBtn->setText(m_isLogin ? lsk("LSK_1_1") : lsk("LSK_1_2"));
    m_keepBtn->move(33, int(passBottom + 11));
    // The first place of the submit button: the link and the notice stand under it on the login tab,
    // the notice under the link (beside it, a notice of two lines would run under the link).
    const double firstSubmitBottom = kAccountY + txfh + 18 + txfh + 54 + txfh;
    // With boxes 30 high the first submit place ends at 281, so the link stands at 285 and the
    // notice at 317, under the link's 30 pixels.
    m_forgetBtn->move(m_forgetBtn->x(), int(firstSubmitBottom + 4));
    m_otherErrorLab->move(int(leftM), int(firstSubmitBottom + 4 + 30 + 2));
}

// Shows or hides the e-mail choice. Login offers it in any case; registration offers it only while
// m_emailRegisterEnable is set.
void LoginRegisterWindow::checkHideEmailView()
{
    if (m_isLogin || m_emailRegisterEnable) {
        m_emailBtn->show();
        // right() is the last pixel inside, so + 1 reaches the real edge and 12 is the gap: an
        // e-mail button at 33 and 100 wide puts the phone button at 132 + 1 + 12 = 145.
        m_mobileBtn->move(m_emailBtn->geometry().right() + 1 + 12, m_mobileBtn->y());
        return;
    }
    // The mode changes before the button goes, so the hidden choice is never the active one.
    // setIsEmailLogin does not call back here, so this cannot loop.
    if (m_isEmailLogin) setIsEmailLogin(false);
    m_emailBtn->hide();
    m_mobileBtn->move(m_emailBtn->x(), m_mobileBtn->y());
}

void LoginRegisterWindow::imgTitleBtnAction(QPushButton* button)
{
    if (button == m_keepBtn) {
        // Qt flips the button before it sends clicked, so isChecked is already the new state.
        TrackManager::track(QString::fromLatin1(m_keepBtn->isChecked() ? "4_1_10" : "4_1_11"));
        reloadBtnAbsAndColor();
        return;
    }
    const bool email = button == m_emailBtn;
    setIsEmailLogin(email);
    if (m_isLogin) TrackManager::track(QString::fromLatin1(email ? "4_1_2" : "4_1_4"));
    else TrackManager::track(QString::fromLatin1(email ? "4_3_1" : "4_3_3"));
}

// ---------------------------------------------------------------- fields

void LoginRegisterWindow::applyFieldBorder(QWidget* field, const QColor& color)
{
    if (!field) return;
    // Stored first, because styleTxf takes the frame colour from this map.
    m_borders.insert(field, color);
    // The password box paints its own border, so it gets the colour directly and no style sheet.
    if (field == m_passWordTxf) {
        m_passWordTxf->setFrameColor(color);
        return;
    }
    if (auto* edit = dynamic_cast<LoginLineEdit*>(field)) styleTxf(edit);
}

// Rebuilds the whole style of a box from the theme and its stored frame colour, so a change of
// theme keeps the frame and a change of frame keeps the theme.
void LoginRegisterWindow::styleTxf(LoginLineEdit* field)
{
    const auto& t = DayNightThemeManager::sharedData();
    const QColor bg = isDay() ? t.Medium_BG() : t.AreaBg();
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 3px; }")
                             .arg(css(bg), css(t.Dark_Title()), css(m_borders.value(field, Qt::transparent))));
}

// Makes a box the current one: the old box loses its frame, the new one gets the focus colour and
// the clear buttons follow. It does not move the keyboard focus itself.
void LoginRegisterWindow::textFieldChoose(QWidget* field)
{
    if (!isActiveWindow() && isVisible()) activateWindow();
    if (m_curTxf && m_curTxf != field) applyFieldBorder(m_curTxf, Qt::transparent);
    applyFieldBorder(field, DayNightThemeManager::sharedData().Txf_Board());
    m_curTxf = field;
    // The code list belongs to the area box, so choosing another box closes it.
    if (field != m_areaTxf && m_codeView->isVisible()) hideArea();
    reloadClearBtn();
}

void LoginRegisterWindow::textFieldDidBeginEditing(QWidget* field)
{
    if (field == m_areaTxf) txfBtnActin();
    // Clearing first lets textFieldChoose set the focus frame last, so a red frame left by an
    // error does not stay on the pressed box.
    clearError();
    textFieldChoose(field);
}

void LoginRegisterWindow::textFieldDidChange(LoginLineEdit* field)
{
    if (field == m_phoneTxf || field == m_verCodeTxf) {
        const QString digits = WQTextField::numericStringFromString(field->text());
        // Written back only when the filter removed something, because setText puts the cursor at
        // the end. It sends no textEdited, so this method does not run again for its own change.
        if (digits != field->text()) field->setText(digits);
    }
    clearError();
    reloadClearBtn();
    // The state of the send button is checked again after each edit of the phone number.
    if (field == m_phoneTxf) checkSendCodeNormal();
}

// Opens the code list or closes it when it is open; both the arrow button and a press on the area
// box lead here.
void LoginRegisterWindow::txfBtnActin()
{
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    // isHidden asks for the list's own flag, not whether it can be seen, so it also gives the
    // right answer while the window itself is not showing.
    if (m_codeView->isHidden()) {
        // The list gets the current choice before it is shown; with no choice yet it keeps the one
        // it has.
        if (m_curTelMo) m_codeView->curMo = m_curTelMo;
        m_codeView->raise();
        m_codeView->showView();
    } else {
        m_codeView->hideView();
    }
}

void LoginRegisterWindow::hideArea()
{
    // A list that is not visible may still lack its own hidden flag, for instance under a hidden
    // window. The plain hide() sets it, so the next click on the arrow opens the list.
    if (m_codeView && m_codeView->isVisible()) m_codeView->hideView();
    else if (m_codeView) m_codeView->hide();
}

void LoginRegisterWindow::setCurTelMo(const std::shared_ptr<AreaMo>& mo)
{
    m_curTelMo = mo;
    // A code of 44 is shown as "+44". A null choice is stored, but the text in the box stays.
    if (mo) m_areaTxf->setText(QStringLiteral("+%1").arg(mo->telCode));
}

// Shows the clear button of the current box only and decides whether submit can be pressed. It
// sets no text and no focus, so any change handler can call it without starting a loop.
void LoginRegisterWindow::reloadClearBtn()
{
    m_adminClearBtn->setVisible(m_curTxf && m_curTxf == accountField());
    m_passClearBtn->setVisible(m_curTxf == m_passWordTxf);
    m_verCodeClearBtn->setVisible(m_curTxf == m_verCodeTxf);
    // A filled account and a password of 6 characters are the least in all modes, and registration
    // by phone also needs a code of 4: with "12345" as password submit stays off.
    bool enabled = NSString_LTABStr::lt_notemptyString(accountText()) && m_passWordTxf->stringValue().size() >= 6;
    if (!m_isLogin && !m_isEmailLogin) enabled = enabled && m_verCodeTxf->text().size() >= 4;
    m_submitBtn->setEnabled(enabled && !m_reqGuard.busy());
    const auto& t = DayNightThemeManager::sharedData();
    // The colour follows the input rule alone: during a request the button ignores clicks but
    // keeps its full blue.
    m_submitBtn->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 2px; }")
                                   .arg(css(enabled ? t.Blue_Title() : t.BlueA_Title(0.3)), css(t.White_Title())));
}

// Hides the error line, puts the normal clear icons back and returns the account and password
// boxes to their focus or transparent frame. The code box is left out because codeError gives it
// no red frame.
void LoginRegisterWindow::clearError()
{
    m_errorLab->hide();
    const QIcon normal(Resources::pixmap(themed(QStringLiteral("DL_Close2"), QStringLiteral("B_DL_Close2"))));
    m_adminClearBtn->setIcon(normal);
    m_passClearBtn->setIcon(normal);
    const QColor focus = DayNightThemeManager::sharedData().Txf_Board();
    for (QWidget* f : {static_cast<QWidget*>(accountField()), static_cast<QWidget*>(m_passWordTxf)})
        applyFieldBorder(f, m_curTxf == f ? focus : QColor(Qt::transparent));
    m_passWordTxf->showError(false);
}

void LoginRegisterWindow::clearAdmin()
{
    m_adminClearBtn->hide();
    // clear() sends textChanged but no textEdited, so textFieldDidChange does not run; the send
    // button and the error have to be refreshed by hand below.
    accountField()->clear();
    if (!m_isEmailLogin) checkSendCodeNormal();
    reloadClearBtn();
    clearError();
}

void LoginRegisterWindow::clearPass()
{
    m_passClearBtn->hide();
    // Empties the plain and the masked edit together, so the old password does not come back when
    // the eye is clicked.
    m_passWordTxf->setStringValue(QString());
    reloadClearBtn();
    clearError();
}

void LoginRegisterWindow::clearVerCode()
{
    m_verCodeTxf->clear();
    reloadClearBtn();
    // Hidden after the reload, which would show it again while the code box is the current one.
    m_verCodeClearBtn->hide();
}

// Shows the error line under the account box with a red frame and a red clear icon, which stay
// until clearError. The text is not set here and has to be in m_errorLab already.
void LoginRegisterWindow::addminTxfError()
{
    m_errorLab->move(int(leftM), int(kAccountY + txfh));
    m_errorLab->show();
    m_adminClearBtn->setIcon(QIcon(Resources::pixmap(QStringLiteral("ic_login_error_clear"))));
    applyFieldBorder(accountField(), DayNightThemeManager::sharedData().Red_Title2());
}

void LoginRegisterWindow::passwordError()
{
    // Taken from the box itself, as it moves with the mode: with boxes 30 high the line is at 197,
    // or at 245 below a code row.
    m_errorLab->move(int(leftM), m_passWordTxf->geometry().bottom() + 1);
    m_errorLab->show();
    applyFieldBorder(m_passWordTxf, DayNightThemeManager::sharedData().Red_Title2());
    m_passClearBtn->setIcon(QIcon(Resources::pixmap(QStringLiteral("ic_login_error_clear"))));
}

void LoginRegisterWindow::codeError()
{
    m_errorLab->move(int(leftM), m_verCodeTxf->geometry().bottom() + 1);
    m_errorLab->show();
}

void LoginRegisterWindow::showTip(const QString& text, QWidget* host)
{
    // Keeps the last text shown, whichever widget hosted it.
    m_lastTip = text;
    NSView_SaveImg::lt_showTips(host ? host : this, text);
}

// ---------------------------------------------------------------- look

void LoginRegisterWindow::resetBtnWithTitle(const QString& title, QPushButton* button, double designSize)
{
    button->setText(title);
    const QFont font = NSFont_LT::lt_autoFont(designSize);
    button->setFont(font);
    // A radio's title turns bold when chosen: its width is measured bold, so it never clips.
    QFont measured = font;
    if (button == m_emailBtn || button == m_mobileBtn) measured.setBold(true);
    // The text part is capped at 300 and 25 is added beside it: a title 50.3 wide gives 75.3,
    // rounded up to 76 so that the last letter fits.
    const double w = std::min(300.0, QFontMetricsF(measured).horizontalAdvance(title)) + 21 + 4;
    button->resize(int(std::ceil(w)), button == m_keepBtn ? 30 : 24);
}

// Sets the texts again and then whatever depends on their width. It also runs at construction and
// at every showing, so it must give the same result when repeated.
void LoginRegisterWindow::changeLanguage()
{
    m_tipLab->setText(lsk("LSK_1_102"));
    absConfig();
    m_segment->setTitle(lsk("LSK_1_1"), 0);
    m_segment->setTitle(lsk("LSK_1_2"), 1);
    m_emailBtn->move(33, 89);
    m_mobileBtn->move(m_mobileBtn->x(), 89);
    resetBtnWithTitle(lsk("LSK_1_3"), m_emailBtn, 16);
    resetBtnWithTitle(lsk("LSK_1_4"), m_mobileBtn, 16);
    resetBtnWithTitle(lsk("LSK_1_6"), m_keepBtn, 16);
    // Placed only now, since the e-mail button has just got its new width. checkHideEmailView then
    // moves it to the left edge if the e-mail button is hidden.
    m_mobileBtn->move(m_emailBtn->geometry().right() + 1 + 12, 89);
    checkHideEmailView();
    resetBtnWithTitle(lsk("LSK_1_29"), m_forgetBtn, 14);
    m_forgetBtn->resize(m_forgetBtn->width(), 30);
    // Keeps the right edge 38 from the border for any title width; the height was set by
    // reloadRightView.
    m_forgetBtn->move(int(continerW - m_forgetBtn->width() - 38), m_forgetBtn->y());
    m_submitBtn->setText(m_isLogin ? lsk("LSK_1_1") : lsk("LSK_1_2"));
    // The title is reset only while the counter stands at its full value, so a language change
    // leaves the button's text alone at any other count.
    if (m_codeTimerNumber == kCodeSeconds) {
        // The send button fits its title in every language (54 at least).
        const QString send = lsk("LSK_5_18");
        m_verCodeSendBtn->setText(send);
        const double w = std::max(54.0, QFontMetricsF(m_verCodeSendBtn->font()).horizontalAdvance(send) + 6);
        m_verCodeSendBtn->resize(int(std::ceil(w)), 30);
        // A title 70 wide gives a button of 76 and a strip of 21 + 76 + 6 = 103, which is also the
        // text margin of the code box. A short title stays at 21 + 54 + 6 = 81.
        const int rightW = m_verCodeClearBtn->width() + m_verCodeSendBtn->width() + 6;
        m_verRightView->setGeometry(int(txfw) - rightW, 0, rightW, 30);
        m_verCodeTxf->setTextMargins(6, 0, rightW, 0);
    }
    reloadBtnAbsAndColor();
    reqOtherLogin();
    absConfig();
    checkOtherErrorLab();
    update();
}

void LoginRegisterWindow::setTxfIcons()
{
    // Only these two boxes were built with an icon. At night "DL_Mobile" is loaded as
    // "B_DL_Mobile".
    for (LoginLineEdit* f : {m_emailTxf, m_phoneTxf}) {
        if (auto* icon = f->findChild<QLabel*>(QStringLiteral("ImgStringTag"))) {
            const QString day = icon->property("dayImage").toString();
            icon->setPixmap(Resources::pixmap(themed(day, QStringLiteral("B_") + day)));
        }
    }
    m_showAreaBtn->setIcon(QIcon(Resources::pixmap(themed(QStringLiteral("DL_Down_Black"), QStringLiteral("b_top_theme1_arrow")))));
    m_verCodeClearBtn->setIcon(QIcon(Resources::pixmap(themed(QStringLiteral("DL_Close2"), QStringLiteral("B_DL_Close2")))));
}

// Refreshes placeholders, radio and check box pictures and text colours. It has to run after each
// setChecked by code, because the pictures are chosen here and do not follow the button's state.
void LoginRegisterWindow::reloadBtnAbsAndColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    const QColor soft = isDay() ? t.Medium_Title() : kNightSoft;
    auto placeholder = [](QLineEdit* f, const QString& text, const QColor& c) {
        f->setPlaceholderText(text);
        QPalette p = f->palette();
        p.setColor(QPalette::PlaceholderText, c);
        f->setPalette(p);
    };
    placeholder(m_emailTxf, lsk("LSK_1_3"), t.Medium_Title());
    placeholder(m_phoneTxf, lsk("LSK_1_4"), t.Medium_Title());
    placeholder(m_verCodeTxf, lsk("LSK_1_16"), soft);
    m_passWordTxf->setPlaceholder(lsk("LSK_1_5"));
    m_passWordTxf->setPlaceholderColor(t.Medium_Title());
    const QColor off = isDay() ? t.Light_Title() : kNightSoft;
    auto radio = [&](QPushButton* b) {
        const bool check = b->property("isCheckBox").toBool();
        const QString on = check ? themed(QStringLiteral("P_CBox_Rect1"), QStringLiteral("B_P_CBox_Rect1"))
                                 : themed(QStringLiteral("P_CBox_Circle1"), QStringLiteral("B_P_CBox_Circle1"));
        const QString offImg = check ? themed(QStringLiteral("P_CBox_Rect2"), QStringLiteral("B_P_CBox_Rect"))
                                     : themed(QStringLiteral("P_CBox_Circle"), QStringLiteral("B_P_CBox_Circle"));
        b->setIcon(QIcon(Resources::pixmap(b->isChecked() ? on : offImg)));
        // A check box keeps the soft colour in both states, while a radio turns dark when chosen
        // and fades when not.
        QColor c = check ? soft : (b->isChecked() ? t.Dark_Title() : off);
        // Only radios turn bold, which is the case resetBtnWithTitle measures for.
        const bool bold = !check && b->isChecked();
        b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: left;"
                                        " font-weight: %2; padding: 0; }")
                             .arg(css(c), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    };
    radio(m_emailBtn);
    radio(m_mobileBtn);
    radio(m_keepBtn);
    m_forgetBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: %1; text-align: right; }")
                                   .arg(css(soft)));
}

void LoginRegisterWindow::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    m_rightView->setStyleSheet(QStringLiteral("#loginRightView { background: %1; }").arg(css(t.Lighter_Alert())));
    m_closeBtn->setIcon(QIcon(Resources::pixmap(themed(QStringLiteral("DL_Closed"), QStringLiteral("B_DL_Closed")))));
    // styleTxf reads the stored frames, so the boxes keep them under the new colours.
    for (LoginLineEdit* f : {m_emailTxf, m_areaTxf, m_phoneTxf, m_verCodeTxf}) styleTxf(f);
    m_passWordTxf->changeThemeColor();
    setTxfIcons();
    m_segment->changeThemeColor();
    // Set after the segment's own theme change, so that the right view's background shows through
    // it.
    NSView_SaveImg::setLt_bgColor(m_segment, Qt::transparent);
    NSView_SaveImg::setLt_bgColor(m_segment->continerView, Qt::transparent);
    m_segment->setTxtColor(isDay() ? t.Medium2_Title() : kNightSoft);
    m_segment->setSelectTextColor(t.Blue_Title());
    m_segment->setMoveLineColor(t.Blue_Title());
    m_segment->moveToIdx(m_isLogin ? 0 : 1);
    m_tipLab->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.White_Title())));
    m_errorLab->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.Red_Title2())));
    m_otherErrorLab->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.Red_Title2())));
    checkSendCodeNormal();
    reloadBtnAbsAndColor();
    reloadClearBtn();
    // Also loads the clear icons and the focus colour for the new theme; an error line on display
    // is dropped with it.
    clearError();
    reloadOAuthLoginView();
    absConfig();
    m_codeView->changeThemeColor();
    update();
}

void LoginRegisterWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), 6, 6);
    // Everything below is cut to the rounded outline, so the corners stay transparent.
    p.setClipPath(outline);
    p.fillRect(QRectF(0, 0, kLeftW, kHeight), QColor(0x25, 0x2C, 0x58));
    p.fillRect(QRectF(kLeftW, 0, kWidth - kLeftW, kHeight), DayNightThemeManager::sharedData().Lighter_Alert());
    const QSizeF logoSize = Resources::imageSize(QStringLiteral("logo_win"));
    if (!logoSize.isEmpty()) {
        // The logo fits the 180 × 207 place, centred.
        const double scale = std::min(120.0 / logoSize.width(), 120.0 / logoSize.height());
        const QSizeF s = logoSize * scale;
        const QRectF place(45, 75, 180, 207);
        // A logo of 240 by 120 gets the scale 0.5 and is drawn 120 by 60: centred on x 135 it
        // starts at 75, and its top is at 75 + 30 = 105.
        const QRectF target(place.center().x() - s.width() / 2, place.y() + 30, s.width(), s.height());
        // Asked for at the size in device pixels, so the logo stays sharp on a high-density
        // screen.
        p.drawImage(target, Resources::image(QStringLiteral("logo_win"), scale * devicePixelRatioF()));
        p.setPen(Qt::white);
        p.setFont(NSFont_LT::baseFont(18, QFont::DemiBold));
        p.drawText(QRectF(0, target.bottom() + 16, kLeftW, 30), Qt::AlignCenter, QStringLiteral("Qorvex Vantro"));
    }
}

void LoginRegisterWindow::mousePressEvent(QMouseEvent* event)
{
    // A press on the free part of the window closes the code list and may begin a drag.
    hideArea();
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPos = event->position();
}

void LoginRegisterWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The sum of both distances must reach 3: 2 across and 1 down starts the move, while a smaller
    // shake during a click does not.
    if (!m_pressed || (event->position() - m_pressPos).manhattanLength() < 3) return;
    // Dropped before the system takes over the mouse, so one press starts one move even if no
    // release arrives here.
    m_pressed = false;
    if (windowHandle()) windowHandle()->startSystemMove();
}
