#pragma once
#include <QPointF>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window shown while nobody is logged in: account and password, one press logs in through
// the login request and keeps the login; on success it posts NFCK_Login and the main window takes over.
// A plain stand-in until the account screens arrive, 630 × 390 like them.
class ShellLoginWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ShellLoginWindow(QWidget* parent = nullptr);

    static constexpr int kWidth = 630;
    static constexpr int kHeight = 390;

    QLineEdit* accountField() const { return m_account; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* loginButton() const { return m_login; }
    QLabel* errorLabel() const { return m_error; }
    bool busy() const { return m_busy; }

    // Shows the window centred on the rectangle (the main window's frame).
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
    bool m_pressed = false;
    QPointF m_pressPos;
};
