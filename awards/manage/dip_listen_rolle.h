// What the award lists and the filter entry dialog give the filter functions: the catalogue's
// record class (an award found by its number, its texts' fields), the award texts, the list
// controller of the filter list, and the filter entry dialog. Until they are part of the program
// the null objects stand in: no award is found, no text is read, and the commands that need a
// list or the dialog say that their module is missing.
#pragma once

#include "awards/tables/dip_diplom.h"
#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "ui/browser/brow_typen.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <memory>

class TComponent;
class TdbBase;
class TqkBrow;
class TqkForm;

// One catalogue table object (the award lists' TdbDipDiplom), standing on the award last found.
class IDipKatalogSatz {
public:
    virtual ~IDipKatalogSatz() = default;
    // Positions on and loads the award of that number; true when found. UI thread, as all.
    virtual bool FindeDipNr(Integer nr) = 0;
    virtual Integer DipNr() const = 0;
    virtual String Name() const = 0;
    virtual String DAusgeber() const = 0;
    virtual String DPrefix() const = 0;
    virtual String KurzText() const = 0;
    // The numbers of the award's announcement text and own note in the award text files.
    virtual String DipText() const = 0;
    virtual String EigText() const = 0;
};

class IDipListen {
public:
    virtual ~IDipListen() = default;
    // A table object on the catalogue of that kind; none while the award lists are missing. UI thread.
    virtual std::unique_ptr<IDipKatalogSatz> OeffneKatalog(enumDipDiplom art) = 0;
    // The award text of that number (own texts first); 1 own, 2 supplied, 0 not found with an
    // empty text. UI thread.
    virtual Byte LeseEinenDiplomtext(const String& nr, String& text) = 0;
    // The list controller of the filter list (TDipFilterBrowCtrl) on the list window's browser;
    // none while the award lists are missing. UI thread.
    virtual std::unique_ptr<TDatenBrowCtrl> NeuerFilterBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld,
                                                                TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout) = 0;
};

class TDipListenNull final : public IDipListen {
public:
    std::unique_ptr<IDipKatalogSatz> OeffneKatalog(enumDipDiplom) override { return nullptr; }
    Byte LeseEinenDiplomtext(const String&, String& text) override {
        text.clear();
        return 0;
    }
    std::unique_ptr<TDatenBrowCtrl> NeuerFilterBrowCtrl(TqkBrow*, bool, TdbBase*, TqkForm*, enumbrLayoutInhalt) override {
        return nullptr;
    }
};

TRolle<IDipListen>& DipListenRolle();
inline IDipListen& DipListen() { return DipListenRolle()(); }

// The filter entry dialog (TDiplomFilterEingCtrl).
class IDipFilterEingabe {
public:
    virtual ~IDipFilterEingabe() = default;
    // Opens the dialog on the working-list filter `ref` (0: none): as a new own filter when `neu`,
    // a copy of it when `kopie` as well, with `dipNr` as the preset award (0: none); true when a
    // filter was stored. UI thread.
    virtual bool Zeige(TComponent* aowner, Integer ref, bool neu, bool kopie, Integer dipNr) = 0;
};

// Until the dialog is there: says that its module is missing.
class TDipFilterEingabeNull final : public IDipFilterEingabe {
public:
    bool Zeige(TComponent*, Integer, bool, bool, Integer) override;
};

TRolle<IDipFilterEingabe>& DipFilterEingabeRolle();
inline IDipFilterEingabe& DipFilterEingabe() { return DipFilterEingabeRolle()(); }
