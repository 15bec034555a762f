/*
 * Builds the tile board and the side panel inside ClientArea, connects them with each other and
 * with the command bars, and keeps their layout current. CreateBoard has to run before
 * CreateSidePanel, which uses picClient and its site link. Both a resize of the bars and new side
 * panel texts end in CommandBars_Resize.
 */
#include "BoardLayout.h"
#include "MDIForm1.h"
#include "NewsBox.h"
#include "SidePanel.h"
#include "SiteLink.h"
#include "TileBoard.h"
#include "VisualStyle.h"
#include "core/CollectionFiles.h"
#include "kit/ClientArea.h"
#include "kit/CommandBars.h"
#include "kit/FlatEdit.h"
#include "kit/WindowStyleView.h"
#include "updates/WebAddresses.h"

#include <QStatusBar>

void MDIForm1::CreateBoard() {
    picClient = new TileBoard(CommandBars, ClientArea, ImageManager1);
    // Its design caption: what shows when the string table lacks the site's text.
    picClient->Labelsito->setText(Module_Update::UpdateSiteAddress(services));
    connect(CommandBars, &kit::CommandBars::resized, this, &MDIForm1::CommandBars_Resize);
}

void MDIForm1::CreateSidePanel() {
    PictureSide = new SidePanel(services, run, ClientArea);
    // The callback keeps the id of the hovered tile in HoverCommandId, where the window's other
    // methods can read it.
    picClient->setHoverTargets({PictureSide->LabelSideTitle, PictureSide->LabelSideDescr, TxtInfo,
                                [this](qint16 id) { HoverCommandId = id; }});
    connect(picClient->Labelsito, &SiteLink::clicked, PictureSide, &SidePanel::Labelsito_Click);
    // The news box shows its address as a tooltip, which follows the style like the bars' ones.
    new kit::WindowStyleView(CommandBars, this, {statusBar(), PictureSide->FlatEditNews});
    const auto followStyle = [this] {
        PictureSide->FollowStyleLibrary(!CommandBars->styleSheet().isEmpty());
    };
    connect(CommandBars, &kit::CommandBars::themeChanged, PictureSide, followStyle);
    // themeChanged reports later changes alone, so the state at start is applied by hand.
    followStyle();
}

void MDIForm1::LoadVisualStyle() {
    VisualStyle::LoadVisualStyle(CommandBars, GetRibbonBar(),
                                 CollectionFiles::ApplicationIcon(services.launcherFolder),
                                 QString(), services.launcherFolder, run);
}

void MDIForm1::SetSidePanelTexts() {
    PictureSide->SetTexts(Module_Update::WebApplicationAddress(services));
    // Labels are sized before the layout, because the site link's position is computed from its
    // size.
    picClient->AutoSizeLabels();
    CommandBars_Resize();
}

void MDIForm1::CommandBars_Resize() {
    ::CommandBars_Resize(*CommandBars, picClient, PictureSide, picClient->Labelsito);
}

void MDIForm1::ScaricaNews() {
    PictureSide->News->ScaricaNews();
}
