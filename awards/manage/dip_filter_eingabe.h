// The filter entry dialog "Eingabe Filter": a filter's head data (name, class, remark) and the award
// it belongs to, with the award's rules text and own note, the filter's note and the rule editor.
// Saving always yields an own filter: the own-filter table holds the row, the working list's filter
// points to it. A new filter or a copy is stored before its note or its rules are edited, so that
// they belong to the filter being made. UI thread, as all operations.
#pragma once

#include "awards/manage/dip_listen_rolle.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <functional>

class TdbDipFilter;
class TGroupBox;
class TLabel;
class TMemo;
class TqkBitBtn;
class TqkEdit;
class TqkPaintPanel;

struct TDiplomFilterEingRec {
    bool NeuAendern = false;
    bool Kopie = false;
    String lcaption2_caption;
    String eName_text, eKlasse_text, eBemerkung_text, eDAusgeber_text, eDName_text, memoKurztext_text, eDPrefix_text;
    Integer eDipNr_i = 0;
};

class TDiplomFilterEingForm;

// The dialog's functions on the filter a caller hands in.
class TDiplomFilterEingFkt {
public:
    // The award's rules text or own note (the award of the filter's number in the own catalogue);
    // the award keeps whether it is own. Nothing when the award is not there.
    void ZeigeDiplomausschreibung(TdbDipFilter& dbFilter);
    void ZeigeDiplomNotiz(TdbDipFilter& dbFilter);
    // An award picked from the catalogue; false (the values untouched) when none was picked or it
    // is no longer in the catalogue.
    bool HoleDiplom(Integer& DipNr, String& DName, String& DAusgeber, String& DPrefix, String& Kurztext);
    // The filter's note in the memo dialog; its number goes into the record in memory.
    void ZeigeFilterNotiz(TdbDipFilter& dbFilter);
};

class TDiplomFilterEingCtrl {
public:
    void Init(TComponent* aowner, TdbDipFilter* dbFilter, bool NeuAendern, bool Kopie, Integer Diplomvorgabe);
    // True only after OK with the filter stored.
    bool Execute();
    void ZeigeDiplomausschreibung();
    void ZeigeDiplomNotiz();
    bool HoleDiplom(TDiplomFilterEingRec& R);
    // Store a new filter or a copy first (the dialog then changes it), then the note or the editor.
    void ZeigeFilterNotiz(TDiplomFilterEingRec& R);
    void ZeigeFilterEditor(TDiplomFilterEingRec& R);
    void InitDatenRec(TDiplomFilterEingRec& R);
    bool SpeichereDatenRec(const TDiplomFilterEingRec& R);

    TComponent* aowner = nullptr;
    TdbDipFilter* dbFilter = nullptr;
    bool NeuAendern = false;
    bool Kopie = false;
    Integer DiplomVorgabe = 0;
    TDiplomFilterEingForm* Form = nullptr;

private:
    void SpeichereVorher(TDiplomFilterEingRec& R);
};

class TDiplomFilterEingForm : public TqkForm {
public:
    TDiplomFilterEingForm(TComponent* aowner, TDiplomFilterEingCtrl* Ctrl);
    void DatenInForm(const TDiplomFilterEingRec& R);
    void DatenAusForm(TDiplomFilterEingRec& R);
    // The note (false) or the rule editor (true) on the record the dialog shows.
    void MitSatz(bool editor);

    TDiplomFilterEingCtrl* Ctrl;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr;
    TGroupBox *gbDiplom = nullptr, *gbRegeln = nullptr;
    TqkEdit *eName = nullptr, *eKlasse = nullptr, *eBemerkung = nullptr, *eDAusgeber = nullptr, *eDName = nullptr,
            *eDPrefix = nullptr, *eDipNr = nullptr;
    TMemo* memoKurztext = nullptr;
    TqkBitBtn *btnHoleDiplom = nullptr, *btnFilterausschreibung = nullptr, *btnFilterNotiz = nullptr, *ZelkBtn1 = nullptr,
              *ZelkBtn2 = nullptr, *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr, *btnhilfekv4 = nullptr;

private:
    // A function button: the button row greyed while it runs, a failure written to the protocol.
    void Knopf(std::function<void(TDiplomFilterEingForm*)> tun);
    // The award's short text as the record gave it (the memo only shows it).
    String kurztext_;
};

// The dialog as the filter functions reach it (fills IDipFilterEingabe from this module's start).
class TDipFilterEingabeDienst final : public IDipFilterEingabe {
public:
    bool Zeige(TComponent* aowner, Integer ref, bool neu, bool kopie, Integer dipNr) override;
};

inline constexpr Integer kHilfeFilterEingabe = 700003001;
