#pragma once
#include "Record.h"

// The bodies of the agency's trading requests, each with its "type". Buy,
// gift and sale carry a request id of the client's, fresh per send, under
// which the server books them once. Bank details and codes are never logged.

/// An agency's record: its id.
struct agentRequest {
    qint16 type = 0;
    qint32 agent_id = 0;
    RECORD_FIELDS(type, agent_id)
};

/// A buy from an agency (the money paid) or a sale to it (the Xu sold).
struct agentAmountRequest {
    qint16 type = 0;
    qint32 agent_id = 0;
    qint64 amount = 0;
    QString request_id;
    RECORD_FIELDS(type, agent_id, amount, request_id)
};

/// A sale to an agency paid to a bank account.
struct sellWinRequest {
    qint16 type = 0;
    qint32 agent_id = 0;
    qint64 amount = 0;
    QString bank_name;
    QString bank_branch;
    QString bank_account_no;
    QString bank_account_name;
    RECORD_FIELDS(type, agent_id, amount, bank_name, bank_branch, bank_account_no, bank_account_name)
};

/// Xu given to another player.
struct givingWinRequest {
    qint16 type = 0;
    qint32 user_id = 0;
    qint64 amount = 0;
    QString message;
    QString request_id;
    RECORD_FIELDS(type, user_id, amount, message, request_id)
};

/// The agencies of one country of the directory.
struct agentCountryRequest {
    qint16 type = 0;
    qint32 parent_id = 0;
    RECORD_FIELDS(type, parent_id)
};
