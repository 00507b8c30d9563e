#pragma once
#include "ui/LTToastBase.h"

class WQImageView;
class WQLabel;

// The failure toast: the failure icon and a message, removed 3 s after the last show.
class LTFailView final : public LTToastBase {
    Q_OBJECT
public:
    explicit LTFailView(QWidget* parent = nullptr);

    QString msg;
    WQImageView* failIcon = nullptr;
    WQLabel* failLab = nullptr;

    void setMsg(const QString& text);
    void hideFails() { removeNow(); }

    // The icon and label card shared with the icon tip.
    static void buildIconCard(LTToastBase* card, double height, const QColor& background, WQImageView** icon,
                              WQLabel** label);

protected:
    QString hideKey() const override { return QStringLiteral("hideFails"); }
};
