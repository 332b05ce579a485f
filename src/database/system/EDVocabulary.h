#pragma once
// The vocabulary page: five sub-pages of terms over the one vocabulary record, in a
// tab host of their own. The sub-page shown is remembered for the run; every edit
// on a sub-page enables the window's Apply through this page.
#include "database/DataBaseBase.h"

#include <memory>
#include <vector>

class QTabBar;

namespace zev {

class TPageHost;
struct TPageRow;
class TOverEdit;

// A sub-page: the edits of its rows of the terms table, named "OverEdit" + field.
class TFormEDVocabPage : public TFormDataBaseBase {
    Q_OBJECT
public:
    TFormEDVocabPage(QWidget* owner, int page);

private:
    void EditChange(TOverEdit& edit, int field);
};

#define ZEV_VOCAB_PAGE(N)                                                                                              \
    class TFormEDVocabPage##N : public TFormEDVocabPage {                                                              \
    public:                                                                                                            \
        explicit TFormEDVocabPage##N(QWidget* owner = nullptr) : TFormEDVocabPage(owner, N) {}                         \
    };
ZEV_VOCAB_PAGE(1)
ZEV_VOCAB_PAGE(2)
ZEV_VOCAB_PAGE(3)
ZEV_VOCAB_PAGE(4)
ZEV_VOCAB_PAGE(5)
#undef ZEV_VOCAB_PAGE

class TFormEDVocabulary : public TFormDataBaseBase {
    Q_OBJECT
public:
    explicit TFormEDVocabulary(QWidget* owner = nullptr);
    ~TFormEDVocabulary() override;

    QTabBar* TabControl = nullptr;
    QWidget* Foundation = nullptr;
    TFormDataBaseBase* Page() const;

    void FormShow() override;
    void TabControlChange();

private:
    std::unique_ptr<TPageHost> FHost;
    bool FStarted = false;
};

} // namespace zev
