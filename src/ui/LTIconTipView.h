#pragma once
#include "ui/LTToastBase.h"

class WQImageView;
class WQLabel;

// The icon tip: an icon and a message, removed 3 s after the last show.
class LTIconTipView final : public LTToastBase {
    Q_OBJECT
public:
    explicit LTIconTipView(QWidget* parent = nullptr);

    QString tip;
    QString iconName;
    WQImageView* iconIV = nullptr;
    WQLabel* lab = nullptr;

    void setIconName(const QString& name);
    void setTip(const QString& text);
    void showSuccessTip(const QString& text);
    void showFailureTip(const QString& text);
    void hideFails() { removeNow(); }

protected:
    QString hideKey() const override { return QStringLiteral("hideFails"); }
};
