#pragma once
#include "ui/LTBaseView.h"

class LTBaseIV;

// A heat level 0 to 5 as three stars, each full, half or empty.
class RMVStar final : public LTBaseView {
    Q_OBJECT
public:
    explicit RMVStar(const QRectF& frame, QWidget* parent = nullptr);

    double starwh = 15;
    LTBaseIV* ivs[3] = {};
    // The image names shown, left to right (empty before the first level).
    QStringList imageNames() const;
    void configNum(qint64 level);

private:
    QString m_names[3];
};
