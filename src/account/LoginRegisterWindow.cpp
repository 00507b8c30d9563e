#include "account/LoginRegisterWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/MainWindowHooks.h"

#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }
constexpr int kBrandW = 250;
constexpr int kFormX = kBrandW + 48;
constexpr int kFormW = LoginRegisterWindow::kWidth - kFormX - 48;
} // namespace

LoginRegisterWindow::LoginRegisterWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginRegisterWindow"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("Qorvex Vantro"));

    m_title = new QLabel(this);
    m_title->setGeometry(kFormX, 62, kFormW, 32);
    m_title->setFont(NSFont_LT::baseFont(20, QFont::DemiBold));
    m_account = new QLineEdit(this);
    m_account->setObjectName(QStringLiteral("account"));
    m_account->setGeometry(kFormX, 124, kFormW, 38);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setGeometry(kFormX, 176, kFormW, 38);
    m_error = new QLabel(this);
    m_error->setGeometry(kFormX, 216, kFormW, 32);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_error->setFont(NSFont_LT::lt_fontSize(11));
    m_login = new QPushButton(this);
    m_login->setObjectName(QStringLiteral("loginButton"));
    m_login->setGeometry(kFormX, 250, kFormW, 40);
    m_login->setCursor(Qt::PointingHandCursor);
    m_close = new QPushButton(QStringLiteral("✕"), this);
    m_close->setGeometry(kWidth - 36, 10, 24, 24);
    m_close->setFlat(true);
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_login, &QPushButton::clicked, this, &LoginRegisterWindow::loginAction);
    connect(m_password, &QLineEdit::returnPressed, this, &LoginRegisterWindow::loginAction);
    connect(m_account, &QLineEdit::returnPressed, m_password, qOverload<>(&QWidget::setFocus));
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    changeLanguage();
    changeThemeColor();
}

void LoginRegisterWindow::showCentred(const QRect& over)
{
    if (over.isValid()) move(over.center() - QPoint(kWidth / 2, kHeight / 2));
    m_error->clear();
    show();
    raise();
    activateWindow();
    m_account->setFocus();
}

void LoginRegisterWindow::showWindow()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    setWindowOpacity(1);
    showCentred(main ? main->geometry() : QRect());
    changeLanguage();
    changeThemeColor();
    if (main && main != this) {
        main->hide();
        main->setWindowOpacity(0);
    }
}

void LoginRegisterWindow::hideWindow()
{
    setWindowOpacity(0);
    hide();
    setIsOtherLogin(false);
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main || main == this) return;
    main->setWindowOpacity(1);
    if (LTUser::hasLogin() && !main->isVisible()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

void LoginRegisterWindow::setIsOtherLogin(bool otherLogin)
{
    m_isOtherLogin = otherLogin;
    if (!otherLogin) {
        m_error->clear();
        return;
    }
    const QString message = LTPublicData::sharedData().otherLoginErrorMsg;
    m_error->setText(message.trimmed().isEmpty() ? lsk("LSK_990_9") : message);
}

bool LoginRegisterWindow::isKeepLogin()
{
    return NSUserDefaults_LT::lt_objFoKey(QStringLiteral("Key_LoginIsKeep")).toBool();
}

void LoginRegisterWindow::setBusy(bool busy)
{
    m_busy = busy;
    m_login->setEnabled(!busy);
    m_login->setText(busy ? lsk("LSK_990_5") : lsk("LSK_990_4"));
}

void LoginRegisterWindow::loginAction()
{
    if (m_busy) return;
    const QString account = m_account->text().trimmed();
    const QString pwd = m_password->text();
    if (account.isEmpty() || pwd.isEmpty()) {
        m_error->setText(lsk("LSK_990_6"));
        return;
    }
    m_error->clear();
    setBusy(true);
    QPointer<LoginRegisterWindow> self(this);
    MainWindowHooks::reqLoginWithUserName(account, QString(), pwd, [self](const LTResponse& r) {
        if (!self) return;
        self->setBusy(false);
        if (r.success() && LTUser::hasLogin()) {
            NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
            self->m_password->clear();
            self->hideWindow();
            NotificationCenter::defaultCenter().post(NFCK_Login);
            return;
        }
        if (!LTResponse::isSilentCode(r.code()))
            self->m_error->setText(r.message().isEmpty() ? lsk("LSK_990_7") : r.message());
    });
}

void LoginRegisterWindow::changeLanguage()
{
    m_title->setText(lsk("LSK_990_1"));
    m_account->setPlaceholderText(lsk("LSK_990_2"));
    m_password->setPlaceholderText(lsk("LSK_990_3"));
    setBusy(m_busy);
    update();
}

void LoginRegisterWindow::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    const QString field = QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                                         " padding: 0 12px; font-size: 13px; } QLineEdit:focus { border-color: %4; }")
                              .arg(t.Field_BG().name(), t.Dark_Title().name(), t.Line_BG0().name(), t.Blue_Title().name());
    m_account->setStyleSheet(field);
    m_password->setStyleSheet(field);
    m_login->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px;"
                                          " font-size: 14px; font-weight: 600; } QPushButton:disabled { background: %2; }")
                               .arg(t.BlueCor_Main().name(), t.BlueA_Title(0.5).name(QColor::HexArgb)));
    m_close->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; font-size: 13px; }").arg(t.Light_Title().name()));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(t.Dark_Title().name()));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(t.Red_Title2().name()));
    update();
}

void LoginRegisterWindow::paintEvent(QPaintEvent*)
{
    const auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.fillPath(outline, t.White_MainBG2());
    p.save();
    p.setClipPath(outline);
    QLinearGradient brand(0, 0, kBrandW, kHeight);
    brand.setColorAt(0, QColor(0x1B, 0x2A, 0x5C));
    brand.setColorAt(1, QColor(0x0F, 0x17, 0x2F));
    p.fillRect(QRectF(0, 0, kBrandW, kHeight), brand);
    p.restore();
    const QSizeF logoSize = Resources::imageSize(QStringLiteral("logo_win"));
    if (!logoSize.isEmpty()) {
        const QImage logo = Resources::image(QStringLiteral("logo_win"), 56.0 / logoSize.width() * devicePixelRatioF());
        p.drawImage(QRectF(kBrandW / 2.0 - 28, 120, 56, 56), logo);
    }
    p.setPen(Qt::white);
    p.setFont(NSFont_LT::baseFont(18, QFont::DemiBold));
    p.drawText(QRectF(0, 190, kBrandW, 30), Qt::AlignCenter, QStringLiteral("Qorvex Vantro"));
    p.setPen(QColor(255, 255, 255, 150));
    p.setFont(NSFont_LT::lt_fontSize(12));
    p.drawText(QRectF(20, 222, kBrandW - 40, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lsk("LSK_990_8"));
    p.setPen(QPen(t.Line_BG0(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void LoginRegisterWindow::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPos = event->position();
}

void LoginRegisterWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || (event->position() - m_pressPos).manhattanLength() < 3) return;
    m_pressed = false;
    if (windowHandle()) windowHandle()->startSystemMove();
}

