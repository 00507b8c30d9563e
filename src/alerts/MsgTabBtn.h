#pragma once
#include <QAbstractButton>
#include <QColor>

// A tab button of the message centre: icon, text (two lines at most) and the unread badge (a
// 12-point circle below 10, a pill from 10; "99+" above 99; hidden below 1).
class MsgTabBtn final : public QAbstractButton {
    Q_OBJECT
public:
    explicit MsgTabBtn(QWidget* parent = nullptr);

    bool seled = false;
    QString imgName, imgName_sel;
    QColor textColor, textColor_sel;

    void setText(const QString& text);
    void setUnRead(const QString& count);
    void setSeled(bool selected);
    void changeThemeColor() { update(); }
    const QString& unRead() const { return m_unRead; }
    bool badgeShown() const { return m_badge > 0; }
    QRectF badgeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_text;
    QString m_unRead;
    int m_badge = 0;
    bool m_hover = false;
};
