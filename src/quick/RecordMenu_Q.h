#pragma once
#include "quick/RecordMenuMO_Q.h"
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class LTPushButton;
class LTSubBase;
class QScrollArea;

// The pop-up list of a quick records filter: a transparent button over the owning list that closes it
// on any click outside the entries, and a scrolling box of at most four 36-point entries built from
// the quick hub's orders. A choice goes to the selection closure (or, without one, out as
// NFCK_ChangeRecord_Sel_Q) and closes the menu.
class RecordMenu_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit RecordMenu_Q(QWidget* parent = nullptr);

    // The opening a records list does on each filter click: the menu made on the first one (kept in
    // `menu`), spread over the list so that a click outside the entries closes it, entries of the
    // kind built again, the box 165 x 144 under the clicked button.
    static RecordMenu_Q* showInList(QPointer<RecordMenu_Q>& menu, QWidget* list, const QWidget* button, double toolBottom, uint fromType,
                                    uint typ, std::function<void(const RecordMenuMO_Q&)> choose);

    static constexpr double btnx = 8;
    static constexpr double btny = 4.5;
    static constexpr double btnh = 27;
    static constexpr double menuh = 36;
    static constexpr double maxH = 144;

    std::function<void(const RecordMenuMO_Q&)> selBlock;
    void setFromType(uint from) { m_fromType = from; }
    uint fromType() const { return m_fromType; }
    // The menu kind (0 product, 1 direction): its entries are built again from the hub.
    void setTyp(uint typ);
    uint typ() const { return m_typ; }
    void configContentRect(const QRectF& rect);
    void show(bool show);
    void selectItem(qint64 idx);
    void setIdx(qint64 idx);
    qint64 idx() const { return m_idx; }
    void shutAction();

    const QStringList& datas() const { return m_datas; }
    double vh() const { return m_vh; }
    QScrollArea* scrollView() const { return m_cv; }
    LTSubBase* docView() const { return m_docView; }
    LTPushButton* bgBtn() const { return m_bgBtn; }

    void changeThemeColor() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void configDatas(const QStringList& titles);

    uint m_fromType = 0;
    uint m_typ = 0;
    qint64 m_idx = 0;
    double m_vh = 0;
    double m_btnw = 0;
    bool m_hasConfigRect = false;
    QStringList m_datas;
    LTPushButton* m_bgBtn = nullptr;
    QScrollArea* m_cv = nullptr;
    LTSubBase* m_docView = nullptr;
};
