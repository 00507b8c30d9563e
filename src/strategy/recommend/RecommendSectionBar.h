#pragma once
#include "ui/LTBaseTableRow.h"

class LTBaseIV;
class LTSubBase;
class WQLabel;

// The marker row that opens the Hot section (typ 0) or the All section of the hot product list.
class RecommendSectionBar final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RecommendSectionBar(const QRectF& frame, QWidget* parent = nullptr);

    double vh = 30;
    LTSubBase* box = nullptr;
    LTBaseIV* iv = nullptr;
    WQLabel* lab = nullptr;
    qint64 typ() const { return m_typ; }
    QString imageName() const { return m_image; }

    void bindData(const std::any& data) override;
    void changeThemeColor();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    qint64 m_typ = -1;
    QString m_image;
};
