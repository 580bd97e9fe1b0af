// Command ids of the main window's menu.
#pragma once

namespace vanoria {

enum MenuId : int {
    kCmdClose = 2,  // the window's close box
    kCmdOpen = 1001,
    kCmdSave = 1002,
    kCmdSaveAs = 1003,
    kCmdAnalyse = 1013,
    kCmdCheck = 1038,
    kCmdRecentFirst = 1120,
    kCmdRecentLast = 1127,
    kCmdExit = 40002,
    kCmdViewScale = 40005,
    kCmdVersion = 40006,
    kCmdNew = 40007,
    kCmdAbout = 40008,
    kCmdRules = 40009,
    kCmdInvert = 40010,
    kCmdEditSize = 40012,
    kCmdTimerReset = 40014,
    kCmdPrintProblem = 40015,
    kCmdPrintAnswer = 40016,
    kCmdPrinterSetup = 40017,
    kCmdPrintScale = 40019,
    kCmdColorBoxes = 40020,
    kCmdInsertLine = 40021,
    kCmdDeleteLine = 40022,
    kCmdComments = 40023,
    kCmdSpaceColor = 40025,
    kCmdClearColor = 40026,
    kCmdToolboxPopup = 40027,
    kCmdSwitchMode = 40028,
    kCmdWholeViewPopup = 40029,
    kCmdAnalysisResult = 40030,
    kCmdAlgorithmAuto = 40031,
    kCmdAlgorithmSequential = 40032,
    kCmdAlgorithmExtended = 40033,
    kCmdNumberFont = 40034,
    kCmdCalcTurn = 40035,
    kCmdAlgorithmFast = 40036,
    kCmdFastThreads = 40037,
    kCmdExportPdf = 40050,
    kCmdExportPicture = 40061,
    // The aids of the analysis menu.
    kCmdShowDiffering = 40070,
    kCmdNextAnswer = 40071,
    kCmdUserPicture = 40072,
    kCmdMakeUnique = 40073,
    kCmdLogicOnly = 40074,
    kCmdHint = 40075,
    kCmdMistakeCheck = 40076,
    // The player's table in the view menu.
    kCmdCrossOffNone = 40080,
    kCmdCrossOffCompleteLines = 40081,
    kCmdCrossOffEachNumber = 40082,
    kCmdShowContradictions = 40083,
    kCmdUndo = 40101,
    kCmdRedo = 40102,
};

}  // namespace vanoria
