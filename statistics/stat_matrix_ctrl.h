// TStatControlMatrixCtrl: draws the two matrix pages of the statistics window into the controls of
// the matrix form (its StatOwner) from the program-wide matrix data: the single matrix of one band
// and mode group (the DOK grid of 25 districts by the numbers 01 to 99, or the list of DXCC/WAE
// entities with their marks) and the overview of bands by mode groups with counts, award levels and
// a "Matrix" button per cell; it prints the single matrix and writes both as HTML. UI thread.
#pragma once

#include "statistics/stat_matrix_fkt.h"

class TObject;
class TStatistiken_MatrixForm;

// Tags of the overview's labels, by which the HTML export reads them: row head band × 100, column
// head column × 10, a cell's confirmed, worked and award labels band × 100 + column × 10 + 1, 2, 3.
constexpr Integer MatrixZellTag(Integer band, Integer spalte, Integer teil) { return band * 100 + spalte * 10 + teil; }

class TStatControlMatrixCtrl {
public:
    // Marks the data object for new values and empties it.
    explicit TStatControlMatrixCtrl(TStatistiken_MatrixForm* StatOwner);
    ~TStatControlMatrixCtrl();
    TStatControlMatrixCtrl(const TStatControlMatrixCtrl&) = delete;
    TStatControlMatrixCtrl& operator=(const TStatControlMatrixCtrl&) = delete;

    // The statistics window's choices to the data object (special DOKs or deleted entities from the
    // statistics settings, the overview's bands only).
    void InitWerte(const String& statbestaetigtzeichen, TdbProject* dbProjectFest, enumsetStatTyp StatWas,
                   const String& sStatDXCC, bool& neuewerte);
    // Builds, draws and captions single matrix tag.
    void DoEinzelMatrix(Integer tag);
    void VorbereitungUebersicht();
    // Adds the overview's cells to the grid surface (the caller clears the old ones).
    void ZeichneUebersicht();
    void GUI_ZeichneMatrix(Integer& anzgearbeitet, Integer& anzbestaetigt);
    void GUI_ZeichneUebersichtDOK();
    void GUI_ZeichneUebersichtDXCC();
    void GUI_SetUebersichtTexte();
    // Prints the last single matrix, or writes it as HTML.
    void Drucke(bool html);
    void UebersichtHTML();
    void MatrixButtonClick(TObject* Sender);

    // The overview's band codes in row order (the settings' list or the default, "y" and "x" left
    // out where the band list lacks them).
    static String UebersichtBaender(bool dok);
    // The award text of a DXCC/WAE cell (empty below its first level).
    static String DXAward(const String& wort, Integer band, Integer spalte, Integer n);
    // The award text of a DOK cell: "DLD" and the hundreds from 101 confirmed DOKs on.
    static String DOKAward(Integer n);
    // The first number not issued in district d (1..25).
    static Integer ErsteFreieNummer(Integer d);

    TStatistiken_MatrixForm* StatOwner;
    bool stopzeichnen = false;
    PFortschrittMatrix OnFortschritt;
    bool InMatrix = false;

private:
    bool Melde(enumMatrixFortschritt mode, Integer pos, Integer max);
    void GUI_SetCaption();
    void GUI_SetLegende(const String& a, const String& b);
    String Wort() const;
    void DruckeDOK(Integer w, Integer h, Integer& gearb, Integer& best);
    void DruckeDX(Integer w, Integer h, Integer& gearb, Integer& best);
    void HTMLEinzel(class THTMLListeDatei& d);
};
