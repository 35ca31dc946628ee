// The QSO-entry settings record (TLEEinstellungenCtrlRec) and the favourite-fields record
// (TQSOFelderFavoritenAuswahlCtrlRec): what the entry-settings and favourites controllers of the
// QSO entry load from a logbook and store back, and what the entry window's side panel binds its
// elements to. Declared here, below the entry subsystems, which fill and store them.
//
// The numbered user-field members of the design (L1_v ... L10_v, csL1_s ... csL10_s and so on)
// are arrays with index 0 for field 1.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <array>
#include <memory>

// A string list owned by a record; copying the record copies its lines.
class TLEStringListe {
public:
    TLEStringListe() = default;
    TLEStringListe(std::unique_ptr<TStringList> l) : l_(std::move(l)) {}
    TLEStringListe(const TLEStringListe& o) {
        if (o.l_) {
            l_ = std::make_unique<TStringList>();
            l_->AddStrings(*o.l_);
        }
    }
    TLEStringListe& operator=(const TLEStringListe& o) {
        if (this != &o) {
            TLEStringListe k(o);
            l_ = std::move(k.l_);
        }
        return *this;
    }
    TLEStringListe(TLEStringListe&&) noexcept = default;
    TLEStringListe& operator=(TLEStringListe&&) noexcept = default;
    TStringList* get() const { return l_.get(); }
    TStringList* operator->() const { return l_.get(); }
    TStringList& operator*() const { return *l_; }
    explicit operator bool() const { return static_cast<bool>(l_); }
    void reset() { l_.reset(); }

private:
    std::unique_ptr<TStringList> l_;
};

constexpr int kLEUserFelder = 10;
constexpr int kLEOptionenleisteFlags = 15;

struct TLEEinstellungenCtrlRec {
    // --- default values written into every new QSO
    String eVQRG1_s, eVMode_s, eVRSTs_s, eVRSTsdigi_s, eVRSTr_s, eVRSTrdigi_s, eVQSLs_s, eVQSLr_s;
    String eVSpecial_s, eVRem_s, eVStation_s, eVEigLoc_s, eVEigAnt_s, eVEigTRX_s, eVEigPwr_s;
    std::array<String, kLEUserFelder> eVL_s;  // eVL1_s ... eVL10_s
    String eVM1_s, eVM2_s;
    // Rows offered: "RST sent" (cleared in an SWL logbook) and the report rows of the controller.
    bool eVRSTs_v = true, lVRSTs_v = true, eVRSTr_v = true, lVRSTr_v = true;

    // --- values kept from the last QSO
    String checkrstsbehalten_s;  // "RSTs", or "RSTr" in an SWL logbook (translated)
    bool checkrstsbehalten_b = false;
    bool checkrstrbehalten_b = false, checkrstrbehalten_v = true;
    bool checkutcbehalten_b = false;
    // checkbox2_b ... checkbox13_b: Freq 1, Freq 2, Mode, Satellit, Remarks, Special, QSL sent,
    // own locator, antenna, TRX, power, date.
    bool checkbox2_b = false, checkbox3_b = false, checkbox4_b = false, checkbox5_b = false, checkbox6_b = false;
    bool checkbox7_b = false, checkbox8_b = false, checkbox9_b = false, checkbox10_b = false, checkbox11_b = false;
    bool checkbox12_b = false, checkbox13_b = false;

    // --- user log fields and the two membership fields
    std::array<String, kLEUserFelder> csL_s;  // names in the keep list and the defaults grid
    std::array<bool, kLEUserFelder> csL_b{};  // kept
    std::array<String, kLEUserFelder> cl_s;   // names in the de-/activate list
    std::array<bool, kLEUserFelder> cl_b{};   // no entry allowed
    std::array<bool, kLEUserFelder> L_v{};    // the user field is defined and shown
    bool m1_v = false, m2_v = false;

    // --- fields that accept no input
    bool checkdatumdeaktivieren_b = false, checkutcdeaktivieren_b = false;
    bool checkenddeaktivieren_b = false, checkenddeaktivieren_e = true;
    bool checkrstrdeaktivieren_b = false, checkrstrdeaktivieren_e = true;
    bool checkrstsdeaktivieren_b = false, checkrstsdeaktivieren_e = true;
    bool checknamedeaktivieren_b = false, checkqthdeaktivieren_b = false, checklocdeaktivieren_b = false;
    bool checkfreq1deaktivieren_b = false, checkfreq2deaktivieren_b = false, checkmodedeaktivieren_b = false;
    bool checksatdeaktivieren_b = false, checkdokdeaktivieren_b = false;
    bool checkbox1_b = false;  // LDK
    bool checkdigdeaktivieren_b = false, checkagcwdeaktivieren_b = false, checkmfdeaktivieren_b = false;
    bool checkexcalldeaktivieren_b = false, checkiotadeaktivieren_b = false, checkqslviadeaktivieren_b = false;
    bool checkspezialdeaktivieren_b = false, checkqslrdeaktivieren_b = false, checkqslsdeaktivieren_b = false;
    bool checkremdeaktivieren_b = false, checkcallremdeaktivieren_b = false, checkstationdeaktivieren_b = false;
    bool checkusstatedeaktivieren_b = false;
    bool checkbox40_b = false;  // US-County
    bool checkbox41_b = false;  // Power

    // --- date and time
    bool eVDatumAuto_b = false, eVZeitauto_b = false, eVZeitSpeichern_b = false, eVZeitCall_b = false;
    bool eVEndAuto_b = false, eVEndEnd_b = false;
    String eVUTCOffset_s;  // minutes of the end time after UTC; "", "0" or "99": none

    // --- input rules
    bool checkenter_b = false, checkmodeauto_b = false, checkmode59_b = false, checkssbautoFT4_b = false;
    bool checkssbauto_b = false, checkabfrageloc_b = false, checkautoselect_b = false, checklocinlog_b = false;
    bool checklocinlogdl_b = false, checkplaus_b = false;
    bool checkauffuellen_b = false, checkauffuellen_v = true;
    bool AnzeigeQSOsMitCallBeiEdit_b = false, AnzeigeQSOsMitCallBeiEdit_v = true;
    bool checkusstate_b = false, checkusstate_v = true;
    bool checksortdxcc_b = false, checksortdxcc_v = true;
    bool checkfilter_b = false, checkfilter_v = true;
    bool checkqslinfo_b = false, checkqslinfo_v = true;
    bool checkautoqsl_b = false;
    Integer edldok_i = 0;
    bool edldok_e = true;
    bool checkswl_b = false, checkswleinfach_b = false;

    // --- entry layout, XPress report and window colour
    Integer rLELayout_i = 0;  // 0 Standard, 1 Easy, 2 Klein, 3 Individuell
    bool checklfdnr_b = false;
    Integer lfdnr_i = 0;
    String RstFelder_s;  // comma list of the report fields, "---" first
    Integer RSTFeld2_i = -1, RSTFeld3_i = -1, RSTFeld4_i = -1;
    bool NurRST_b = false;
    TColor panelFarbeFenster_gc = 0;

    // --- option bar, tabs and button bars
    bool checkoptionenleisteinfobereichunten_b = false;
    bool checknoptionenleistesenkrecht_b = false, checknoptionenleistesenkrecht_v = true;
    bool checkoptionenleistegruen_b = false, checkoptionenleistegruen_v = true;
    std::array<bool, kLEOptionenleisteFlags> checklistoptionenleiste_b{};
    bool checklistoptionenleiste_v = true;
    bool checkreiter_b = false, checkreiter_v = true;
    bool checkbtnausblenden_b = false, checkbtnausblenden_v = true;
    bool checkbtneinblenden_b = false, checkbtneinblenden_v = true;
    bool checkbtnanimiert_v = true;
    bool checkschalterklein_b = false, checkschalterklein_v = true;

    // --- fonts of the entry window (name at most 50 characters)
    String lSchriftEingabefelderfname_s, lSchriftTextfname_s, lSchriftSchalterfname_s, lSchriftCallnamefname_s;
    Integer lSchriftEingabefelderfsizeWert_i = 0, lSchriftTextfsizeWert_i = 0, lSchriftSchalterfsizeWert_i = 0,
            lSchriftCallnamefsizeWert_i = 0;
    TColor lSchriftEingabefelderfcolor_gc = 0, lSchriftTextfcolor_gc = 0, lSchriftSchalterfcolor_gc = 0,
           lSchriftCallnamefcolor_gc = 0;
    TFontStyles lSchriftEingabefelderfstyle_f = 0, lSchriftTextfstyle_f = 0, lSchriftSchalterfstyle_f = 0,
                lSchriftCallnamefstyle_f = 0;

    // --- tab order of the input fields, as the controller gives and takes it
    TLEStringListe Feldreihenfolge_ts;

    // --- further fields of the entry-settings dialog
    String eName_s;       // name of the named preset the logbook took last
    String laktlbmode_s;  // the entry mode as text
    String eVExCall_s;
    bool eVStation_e = true, eVEigAnt_e = true, eVEigTRX_e = true, eVEigPwr_e = true;
    bool eVZeitSpeichern_e = true, eVZeitCall_e = true;
    bool eVEndEnd_e = true, eVUTCOffset_e = true, lVUTCOffset_e = true;
    std::array<bool, kLEUserFelder> m_v{};     // M1 ... M10 switched on (m1_v, m2_v mirror 1 and 2)
    std::array<bool, kLEUserFelder> cvm_b{};   // no entry in M1 ... M10
    std::array<String, kLEUserFelder> cvm_s;  // names of M1 ... M10
    Integer radiosat_i = 0;  // 0 the first visible satellite, 1 the one stored at the last call
    bool eZusatzfenster_b = false, eZusatzfenster_e = true;
    bool checkbtnanimiert_b = false, checkbtneinblenden_e = true, checkbtnanimiert_e = true;
    bool checkFontSkalSchalter_b = false, checkFontSkalSchalter_v = true;
    bool panelmenuefensterelemente_v = true;
    bool checkferrune_b = false;
    bool checkGridmuster_b = false, panelFarbeZuvuzev2_v = false;
    bool checkdxcclandname_b = false, checkdxcclandname_v = true;
    bool checkdnlog_b = false, checkdnlog_v = true;
    bool cLE_FTasten_deaktivieren_b = false;
    TColor panelFarbeFenster2_gc = 0, panelFarbeZuvuzev_gc = 0, panelFarbeZuvuzev2_gc = 0;
};

struct TQSOFelderFavoritenAuswahlCtrlRec {
    // Entries "(" + two-digit field number + ")  " + field name.
    TLEStringListe tsLinks;   // available
    TLEStringListe tsrechts;  // chosen
    bool checktexthint_b = false;           // the label is written into the field
};
