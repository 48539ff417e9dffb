#pragma once
// The controls of Import's dialogs: the review of a statement's lines
// ("IMPORTREVIEW"), the choice of one account of several ("IMPORTACCOUNT"),
// the columns of an unknown CSV file ("CSVCOLUMNS") and the progress of a
// long reading ("IMPORTREADING").

namespace penwick {

// IMPORTREVIEW
inline constexpr int kReviewAccountId = 401;  // the account as the file names it
inline constexpr int kReviewHintId = 402;
inline constexpr int kReviewListId = 403;    // one line a statement line, with its action
inline constexpr int kReviewCountsId = 404;  // the summary's counts for the choices

// IMPORTACCOUNT
inline constexpr int kAccountPromptId = 411;
inline constexpr int kAccountListId = 412;

// IMPORTREADING: "Reading the file..." and Cancel.
inline constexpr int kReadingTextId = 431;

// CSVCOLUMNS: a list of the header's names for each, then the first lines as read.
inline constexpr int kColumnsPromptId = 421;
inline constexpr int kColumnsDateId = 422;
inline constexpr int kColumnsDescriptionId = 423;
inline constexpr int kColumnsAmountId = 424;
inline constexpr int kColumnsMoneyOutId = 425;
inline constexpr int kColumnsMoneyInId = 426;
inline constexpr int kColumnsNumberId = 427;
inline constexpr int kColumnsSampleId = 428;

}  // namespace penwick
