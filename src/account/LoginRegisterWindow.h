#pragma once
#include <QPointF>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window shown while nobody is logged in: account and password, one press logs in through
// the login request and keeps the login; on success it hides, which brings the main window back, and
// posts NFCK_Login. Showing it closes the main window. After a forced sign-out it says so above the
// fields. A plain form of 630 × 390 until the account screens arrive.
class LoginRegisterWindow final : public QWidget {
    Q_OBJECT
public:
    explicit LoginRegisterWindow(QWidget* parent = nullptr);

    static constexpr int kWidth = 630;
    static constexpr int kHeight = 390;

    QLineEdit* accountField() const { return m_account; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* loginButton() const { return m_login; }
    QLabel* errorLabel() const { return m_error; }
    bool busy() const { return m_busy; }

    // Shows the window centred on the main window (the hub's key window), then closes the main window
    // and makes it transparent.
    void showWindow();
    // Makes itself transparent and hides, forgets the forced sign-out, and brings the main window back
    // (opaque, and shown again when a user is logged in).
    void hideWindow();
    // Marks the window as opened after a forced sign-out: shows or hides the signed-in-elsewhere message.
    void setIsOtherLogin(bool otherLogin);
    bool isOtherLogin() const { return m_isOtherLogin; }
    // Whether the last login asked to be kept ("Key_LoginIsKeep"); no when nothing is stored.
    static bool isKeepLogin();

    // Shows the window centred on the rectangle.
    void showCentred(const QRect& over);
    void loginAction();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void changeLanguage();
    void changeThemeColor();
    void setBusy(bool busy);

    QLineEdit* m_account = nullptr;
    QLineEdit* m_password = nullptr;
    QPushButton* m_login = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_error = nullptr;
    bool m_busy = false;
    bool m_isOtherLogin = false;
    bool m_pressed = false;
    QPointF m_pressPos;
};
