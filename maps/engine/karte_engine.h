// TKarteAllBasis: the map engine behind every map of the program. An owner gives it a panel (and
// a form), the map's rectangle, the kind of map and the layers; the engine keeps the view (zoom
// factor and offsets, the centre of a round view, the own station's position, the area limit) and
// draws the layers into a bitmap that its picture control on the panel shows. Positions are turned
// into pixels of that picture by the projections of the four kinds of map (rectangular world map,
// Germany map, globe, azimuthal map). TKarteallInterface is the class owners create.
// Everything here runs on the UI thread.
#pragma once

#include "maps/engine/karte_modus.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/controls.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TImage;
class TTimer;
class TBitmap;
class TBitmap32;
class TdbProject;
struct TDLPunktRec;

// Where a map sits; only eKarteWo_BrowGrid changes the engine's behaviour (no message pumping).
enum enumKarteWo : Byte {
    eKarteWo_Undefined,
    eKarteWo_LEKlein,
    eKarteWo_LE,
    eKarteWo_PrefixEingabe,
    eKarteWo_CallCBEingabe,
    eKarteWo_Rechts,
    eKarteWo_GlobusStartseite,
    eKarteWo_BrowGrid,
};

// Left, top, width, height.
struct TIRect {
    Integer Left = 0, Top = 0, Width = 0, Height = 0;
};

// A box in map fractions of the rectangular world map (x from 168.75° W, y from 90° N).
struct MinMaxRec {
    double minx = 0, maxx = 0, miny = 0, maxy = 0;
};

class TKarteAllBasis : public TObject {
public:
    // The area limits. The cluster window keeps a smaller list of its own under the same name at
    // the top level; this one is the engine's.
    enum enumKarteLandabgrenzung : Byte {
        eKarteLandabgrenzungNichtEingestellt,
        eKarteLandabgrenzungAktuell,
        eKarteLandabgrenzung500,
        eKarteLandabgrenzung1000,
        eKarteLandabgrenzung3000,
        eKarteLandabgrenzung3500,
        eKarteLandabgrenzung6000,
        eKarteLandabgrenzung10000,
        eKarteLandabgrenzungwelt,
        eKarteLandabgrenzungEU,
        eKarteLandabgrenzungNA,
        eKarteLandabgrenzungSA,
        eKarteLandabgrenzungAF,
        eKarteLandabgrenzungAS,
        eKarteLandabgrenzungOC,
        eKarteLandabgrenzungAN,
        eKarteLandabgrenzungDLaufWelt,
        ekarteLandabgrenzungDL,
    };
    // An owner's special colour that is not set.
    static constexpr TColor KeineSpezialFarbe = 0x2123456;
    // The fixed bound of the positioning and zoom operations.
    static constexpr double MaxAutoZoom = 0.1;

    // Owner and panel may be nil (a map drawn into the transfer bitmap only). The picture controls
    // are children of the panel (of the owner when there is no panel).
    TKarteAllBasis(enumKarteWo wo, TComponent* AOwner, TWinControl* APanel, Integer randlinks, Integer randoben,
                   Integer randrechts, Integer randunten, bool mousedown, bool mitTransferBitmap,
                   Integer TransferWidth, Integer TransferHeight, TColor KarteRandColor);
    ~TKarteAllBasis() override;
    TKarteAllBasis(const TKarteAllBasis&) = delete;
    TKarteAllBasis& operator=(const TKarteAllBasis&) = delete;

    // --- object, state
    TWinControl* GetOwner() const;
    double GetMaxZoom();
    TImage* _GetKarteImage() const { return _karteimageA; }
    Integer GetKarteImageBmpWidth() const;
    Integer GetKarteImageBmpHeight() const;
    TIRect GetKarteImageRect() const { return KarteImageRect; }
    void setKarteRect(Integer aleft, Integer atop, Integer awidth, Integer aheight);
    void GetKarteRectWidthHeight(Integer& width, Integer& height) const;
    void SetDarstellungsart(Byte _rectglobaz, bool globhgschwarz);
    Byte GetDarstellungsart() const { return rectglobaz; }
    void SetStandort(const String& Loc, double Laenge, double Breite);
    float GetZoomfaktor(bool fuerinczoom) const;
    double EigLaengeGrad() const { return EigLaenge; }
    double EigBreiteGrad() const { return EigBreite; }
    // The copy of the last finished map for owners without controls (nil before the first draw).
    const TBitmap* TransferBitmap() const { return transferbitmap.get(); }

    // --- projections and scaling
    void longlat2xiyi(float along, float alat, Integer& xi, Integer& yi);
    void longlat2xsys(float along, float alat, float& xs, float& ys);
    // The latitude comes back positive to the SOUTH.
    bool xiyi2longlat(Integer xi, Integer yi, double& along, double& alat);
    bool PosSichtbar(Integer xi, Integer yi, Integer awidth, Integer aheight, double along, double alat);
    bool PosSichtbarF(float xs, float ys, Integer awidth, Integer aheight) const;
    void skalar2xiyi(float xd, float yd, Integer& xi, Integer& yi, float awidthaktzoom_, float aheightaktzoom_);
    float xi2skalarx(Integer xi);
    float yi2skalary(Integer yi);
    void GetWidthHeightAktzoom(float& awidthaktzoom, float& aheightaktzoom);
    void resetzoomfaktor();
    float getMinZoomFaktor();
    bool CheckZoomOffset();
    bool PositionInZoomOffset();
    void GetKarteImageWidthHeight(Integer& awidth, Integer& aheight) const;
    bool LocSichtbar(const String& aloc);

    // --- positions and area limits
    void SetPosition(float along, float alat, bool zeige, bool neuzoom, bool positionieren);
    void ResetPosition();
    void SetLandabgrenzung(enumKarteLandabgrenzung e, const String& EigLoc);
    void SetLandabgrenzungPrim(float x, float y, float w, float h, bool maximum);
    enumKarteLandabgrenzung GetLandabgrenzungEingestellt() const { return LandabgrenzungEingestellt; }
    void ResetLandabgrenzungEingestellt() { LandabgrenzungEingestellt = eKarteLandabgrenzungNichtEingestellt; }
    void setLocZoomOffset(float maxzoomfaktor);
    void setPositionZoomOffset(float zoom, Integer mousex, Integer mousey);

    // --- zoom
    void incZoomFaktor(float prozent, Integer mousex, Integer mousey, Byte mittimer);
    void EnableMouseDown(bool zoomlinse);
    void EnableTimerResize(bool b);
    bool TimerResizeEnabled() const;
    Integer GetZoomOffset(bool xy) const { return xy ? i_zoomoffsetx : i_zoomoffsety; }

    // --- drawing
    void initZeichnung_(bool physis, bool dl, bool gradnetz, bool orte, bool prefix, bool locator, bool cq, bool itu,
                        bool lighthouse, bool politisch, bool flaggend, Integer darstellungsart, TdbProject* dbProjectZeichneQSOs,
                        double sathell);
    void zeichnealle(bool druck = false, bool verzoegert = false, bool nurT = false);
    // Marks every cell of the locator grid whose locator begins with aloc on the drawn picture.
    void ZeichneLocFeld(const String& aloc, bool voll, TColor LocFarbe_tc);
    TColor GetUntergrundfarbe(bool phys, bool pol, bool dl);

    // --- interactive mouse
    void SetInteraktiv(bool b, TNotifyEvent postinteraktivproc);
    void KarteMouseDownInteraktiv(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void KarteMouseUpInteraktiv(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void KarteMouseMoveInteraktiv(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void KarteMouseWheelInteraktiv(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
    void zoomInteraktiv(TPoint mousepos, bool plus);
    void karteMouseMoveIntern(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void setkeineInterpolation(bool b);

    // --- public fields (owners set them)
    enumKarteWo eWo = eKarteWo_Undefined;
    bool inzeichnealle = false;
    bool keinCheckMessages = false;
    Integer i_zoomoffsetx = 0, i_zoomoffsety = 0;
    bool czeichnePhysis = false, czeichnePolitisch = false, czeichneGradnetz = false, czeichnePrefix = false,
         czeichneLighthouse = false, czeichneLocator = false, czeichneCQ = false, czeichneITU = false,
         czeichneOrte = false;
    bool AbbruchZeichnen = false;
    bool moving = false;
    bool keineInterpolation = false;
    bool unterdrueckeinterpolation = false;
    double d_zeigePositionLatitude = 0, d_zeigePositionLongitude = 0;
    String _s6_zeigelocators;
    bool stopzeichnen = true;
    bool zeigeposition = false;
    enumKarteZeichneModus eZeichenmodus = eKarteZeichneModusNormal;
    bool czeichneDL = false;
    bool czeichneFlaggend = false;
    bool stopmousemove = false;
    MinMaxRec LandAbgrenzung;
    TColor karterandcolor_tc = 0xC35F19;
    TColor karterandcolorvorgabe = 0;
    bool czeichneLocStat = false;
    bool czeichneClusterAktivitaet_Groesstfelder = false, czeichneClusterAktivitaet_ViertelGroesstfelder = false,
         czeichneClusterAktivitaet_Grossfelder = false;
    bool czeichneLocNeutralKarte = false;  // read by the owners, not by the engine
    bool erzwingeGrayline = false;
    float MinZoomDistance = 1.0f, MinMoveDistance = 20.0f;
    bool ignorieretimerresize = false;
    bool locfett = false;  // read by the owners, not by the engine
    bool Karteabgerundet = false;
    Byte UntergrundMuster = 0;  // enumPaintPanelMuster
    bool sattransparent = false;
    bool KeineGrenzen = false;
    bool keineEntfernungsangabe = false;
    TColor SpezialFarbeFestland = KeineSpezialFarbe, SpezialFarbeWasser = KeineSpezialFarbe,
           SpezialFarbeLoc = KeineSpezialFarbe, SpezialFarbeStadt = KeineSpezialFarbe;
    bool KarteIstUebersichtsKarte = false;
    TNotifyEvent OnPostInteraktiv;
    bool IstInteraktiv = false;
    Byte b_zoomlinse = 0;
    double d_zoomfaktor = 0;
    double d_globusxmitte = 0.5, d_globusymitte = 0.5;
    // How many drawings reached the layers (owners and tests see whether a call drew).
    Integer ZeichnungenAnzahl = 0;
    // The DXCC entity of the shown prefix (its country is highlighted or outlined) and the
    // polygon highlighted on the physical map; 0: none.
    Integer KartePrefixADIF = 0;
    Integer aktpunktcheckadif = 0;
    // The colour for a map colour code of the polygons (0xABCDEF: not painted), from the colour
    // rows of the last drawing.
    TColor FarbeFuerCode(Byte code) const;

private:
    class TWaechter;
    void InitFontFaktoren();
    Integer GetKarteBasisWidth() const;
    Integer GetKarteBasisHeight() const;
    void GlobusMitteAufStandort();
    void ZoomAufLandabgrenzung(float maxzoomfaktor);
    void MitteGrad(double& lon, double& lat);
    double AzimutDurchmesser() const;
    bool CheckMessages();
    void ZeichnePrim(bool zweiterDurchgang);
    bool InitBitmaps();
    void Reinit();
    void ZeichneBasiskarte();
    void LiesFarbzeilen();
    bool NeutralesSchema() const;
    bool BasisFenster(float& ost, float& sued, float& west, float& nord, float& aufx, float& aufy);
    void Projiziere(const TDLPunktRec& p, std::vector<TPoint>& aus);
    bool GlobusVerdeckt(const TDLPunktRec& p);
    void ZeichneWelt(bool nurUmriss);
    void ZeichneDL();
    void ZeichnePhysis();
    void ZeichnePolygon(const std::vector<TPoint>& px, Byte code, bool rot, Byte hervor, Integer ausdehnung, double linienbreite,
                        bool nurUmriss);
    void ZeichnePolygonPrim(const std::vector<TPoint>& px, Byte code, bool rot, TColor fuell, TColor umriss, TPenStyle stil,
                            Integer stift, bool nurUmriss);
    void Interpolation();
    void ZeichneGrad();
    void ZeichneLoc(bool aktivitaet);
    void ZeichneClusterAktivitaet();
    void ZeichnePosition(Byte art);
    void FuelleLocFeld(TCanvas& c, double west, double nord, double ostBreite, double suedHoehe, TColor farbe);
    void Linie(TCanvas& c, double lon1, double lat1, double lon2, double lat2);
    TColor GetLocFarbe101() const;
    void protokoll(const String& s) const;
    void timerresizeTimer();

    TWinControl* OwnerPanel = nullptr;
    TComponent* OwnerForm_alt = nullptr;
    TImage* _karteimageA = nullptr;
    TTimer* timerresize = nullptr;
    std::unique_ptr<TWaechter> waechter_;
    std::unique_ptr<TBitmap> allbitmapa, transferbitmap;
    // The political map's 32-bit work copy while it is painted.
    std::unique_ptr<TBitmap32> temp32;
    // The active colour rows (columns 0..19) of the physical, Germany and political maps.
    std::array<TColor, 20> farbenPhys_{}, farbenDL_{}, farbenPol_{};
    Integer globfarbenindexphys = 0, globfarbenindexdl = 0, globfarbenindexPOL = 0;
    Integer ZeichneStufe = 0;
    bool mitTransferBitmap = false;
    Integer TransferWidth = 0, TransferHeight = 0;
    Integer KarteRandLinks = 0, KarteRandOben = 0, KarteRandRechts = 0, KarteRandUnten = 0;
    TIRect _KarteAllRect, KarteImageRect;
    Byte rectglobaz = 0;
    bool globushgschwarz = false;
    double EigLaenge = 0, EigBreite = 0;
    enumKarteLandabgrenzung LandabgrenzungEingestellt = eKarteLandabgrenzungNichtEingestellt;
    double FontfaktorAll = 0, FontFaktorKarte = 1, FontFaktorMonitor = 1;
    Byte baktiv = 0;
    double d_sathell = 0, d_sathellorig = 0;
    bool istsat = false;
    TdbProject* dbProjectZeichneQSOs = nullptr;
    float inczoomfaktor_zoomfaktor = 0;
    Integer mousemovelastx = -1, mousemovelasty = -1, mousedownx = 0, mousedowny = 0;
    // The view-centre cache of the azimuthal view.
    double mitteFuerX_ = -1, mitteFuerY_ = -1, mitteLon_ = 0, mitteLat_ = 0;
};

class TKarteallInterface final : public TKarteAllBasis {
public:
    using TKarteAllBasis::TKarteAllBasis;
};

// Map fractions of the rectangular world map into degrees (longitude wrapped to ±180).
double skalarx2long(double x);
double skalary2lat(double y);
