#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>

// The 35-point coloured banner above the content of the main window: the server's profile-task
// banner (a kind, a progress state, an amount and a page). A click anywhere opens the page.
class TopContentBar final : public LTBaseView {
    Q_OBJECT
public:
    // The fields of the banner reply that the bar uses.
    struct Banner {
        long long type = 0;       // 0 none; 1 to 4 the kind
        long long status = 0;     // 1 to 6
        QString url;
        QString profileTaskAmount;
        static Banner fromDict(const QVariantMap& dict);
    };

    explicit TopContentBar(const QRectF& frame, QWidget* parent = nullptr);

    void bindMO(const Banner& mo);
    const Banner& mo() const { return m_mo; }
    void showView(bool show) { setHidden(!show); }

    // The background of a kind; invalid for a kind without one.
    static QColor bgColorForType(long long type);
    // The title: main text, five spaces, suffix; empty for an unknown kind.
    QString titleText() const { return m_title; }
    QString startIconName() const;
    // The analytics event of a click; empty when the kind and state send none.
    static QString trackEvent(long long type, long long status);
    // The page a click opens.
    QString clickUrl() const;

    void btnAction();

    void configSubsFrame() override { update(); }
    void changeLanguage() override;
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configText();

    Banner m_mo;
    QString m_title;
};
