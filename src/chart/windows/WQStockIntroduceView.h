#pragma once
#include "ui/LTBaseView.h"

#include <QVariantMap>

class LTBaseScView;
class QWidget;
class WQLabel;

// The third page of the indicator settings: a heading and an explanation of one indicator in the
// interface language, from the help texts built into the program, in a scrolling area.
class WQStockIntroduceView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WQStockIntroduceView(const QRectF& frame, QWidget* parent = nullptr);

    int typ() const { return m_typ; }
    // Builds the help table of the type (empty for a code in no table) and shows it.
    void setTyp(int typ);
    void configView();

    // The help table of a type: language code to {"title", "msg"}.
    static QVariantMap helpTable(int typ);
    QString titleText() const;
    QString msgText() const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLabels();

    int m_typ = 0;
    QVariantMap m_allData;
    LTBaseScView* m_scroll = nullptr;
    QWidget* m_doc = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_msgLab = nullptr;
};
