// The entry fields of the QSO entry window: one TqkEdit per field with its entry-field number in
// Tag, its swap slot in Tag2 and its caption label, built from one table; the editor's fields sit
// directly on the editor panel, the further log, call and own-station fields on a panel each
// ("scrolltabweitereLog", "paneltabweiterecallM", "paneltabweiterestation"), made inside the
// editor panel; the window moves these panels and the notes onto its further pages. Without a
// layout object the fields left on the editor panel are placed in rows that wrap at its width.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

// Where an entry field sits: on the editor panel or on one of the further pages.
enum enumLEFeldSeite : Byte { eLESeiteEditor, eLESeiteLog, eLESeiteCallM, eLESeiteStation, eLESeiteAnzahl };

// One entry field: entry-field number (the control's Tag; 0: none), control name, label name,
// caption, QSO field number (0: the field is not a QSO field), width in characters, whether a new
// row starts, the swap slot (Tag2, 1 to 10 on the editor; 0: none) and the field's page.
struct TLEFeldDef {
    Integer Nr;
    const char16_t* Name;
    const char16_t* LabelName;
    const char16_t* Caption;
    Integer QSOFeld;
    Integer Zeichen;
    bool NeueZeile;
    Integer Slot;
    enumLEFeldSeite Seite;
};
const std::vector<TLEFeldDef>& LEFeldTabelle();
// The QSO field numbers of the further log fields L1 to L10 and call fields M1 to M10.
inline constexpr Integer kLEFelderL[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
inline constexpr Integer kLEFelderM[10] = {51, 52, 53, 54, 55, 56, 79, 80, 81, 82};
// The most characters a QSO field's value holds in the logbook record (and in the call data); the
// entry's fields take no more, and `LESet` cuts there (the log note excepted).
inline constexpr Integer kLEFeldMaxZeichen = 253;
// The log note keeps its first 250 characters in QSO field 66 and the rest in field 87, where the
// logbook has that field: its memo takes no more than the logbook holds (a line break counts two).
inline constexpr Integer kLELogNotizFeld66 = 250;
inline constexpr Integer kLELogNotizMaxZeichen = kLELogNotizFeld66 + kLEFeldMaxZeichen;

class TLEFelder {
public:
    // Creates every field and its label on `panel` (owned by `owner`).
    void Baue(TComponent* owner, TWinControl* panel);
    // Places the fields in rows; answers the height used. Panels and notes that no longer sit on
    // the editor panel keep their places.
    Integer Platziere(Integer breite);
    // The fields of the further panels where the form puts them: the log list (LDK, L1 to L10
    // with their captions left of them), the two columns of M1 to M10 (captions above) with the
    // call's data below, and the own-station rows with the station remark. x and y turn design
    // units into pixels.
    void PlatziereSeiten(const std::function<Integer(Integer)>& x, const std::function<Integer(Integer)>& y);

    // The field of an entry-field number and its label; none when no field has it.
    TqkEdit* Feld(Integer nr) const;
    TLabel* Label(Integer nr) const;
    // The caption label of a field of the table; none for other edits.
    TLabel* Label(const TEdit* e) const;
    const std::vector<TqkEdit*>& Alle() const { return reihe_; }
    // The panel of a further page (none for the editor, whose panel is the one given to Baue).
    TPanel* Seite(enumLEFeldSeite s) const { return s > eLESeiteEditor && s < eLESeiteAnzahl ? seiten_[s] : nullptr; }

    // Named fields (entry-field numbers of the table).
    TqkEdit *ecall = nullptr, *eDate = nullptr, *eutcf = nullptr, *eutct = nullptr, *efreq1 = nullptr,
            *efreq2 = nullptr, *eMode = nullptr, *ersts = nullptr, *eRSTwkd = nullptr, *erstr = nullptr,
            *ename = nullptr, *eqth = nullptr, *eloc = nullptr, *edok_ = nullptr, *eLDK_ = nullptr,
            *eIOTANr = nullptr, *eqslvia = nullptr, *estate = nullptr, *eCounty = nullptr, *esat_ = nullptr,
            *especial = nullptr, *eremarks = nullptr, *eQSLw = nullptr, *eqslr = nullptr, *epwr = nullptr,
            *estn = nullptr, *edig = nullptr, *eagcw = nullptr, *emf = nullptr, *eexcall = nullptr,
            *ecallrem = nullptr, *eEigLoc = nullptr, *eMyAnt = nullptr, *eMyTRX = nullptr, *eMyPWR = nullptr;
    // The further log fields L1 to L10 and call fields M1 to M10.
    std::array<TqkEdit*, 10> eL{}, eM{};
    // Value fields filled by the call look-up (read-only).
    TqkEdit *eDXCC_wert = nullptr, *eKont_Wert = nullptr, *eWAZ_Wert = nullptr, *eITU_Wert = nullptr,
            *ewae_wert = nullptr, *efest = nullptr;
    TMemo* memoLogNotiz = nullptr;
    TLabel* lmemoLogNotiz = nullptr;
    // The call note beside the log note, the station remark on the own-station page and the
    // call's personal data on the call page (read-only: birthday, former calls, e-mail or home
    // page, further data of the background record).
    TMemo *memoCallNotiz = nullptr, *eMyStnBem = nullptr;
    TLabel *lmemoCallNotiz = nullptr, *lMyStnBem = nullptr;
    TqkEdit *eBirth_ = nullptr, *eExCall2_ = nullptr, *eExCall3_ = nullptr, *eEMail_ = nullptr, *eWeitere_ = nullptr;

private:
    void BaueCallDaten(TComponent* owner, TWinControl* panel);
    // Places the station remark below the station page's rows and the call data below the call
    // page's; answers the page's new height.
    Integer PlatziereZusatz(enumLEFeldSeite seite, Integer h, Integer breite);
    std::array<TLabel*, 5> callDatenLabel_{};

    std::map<Integer, TqkEdit*> felder_;
    std::map<Integer, TLabel*> labels_;
    std::vector<TqkEdit*> reihe_;  // in table order
    std::vector<TLabel*> reiheLabel_;
    std::array<TPanel*, eLESeiteAnzahl> seiten_{};
    TWinControl* editor_ = nullptr;
};
