/*
 * Takes text commands from a local socket and carries them out on the running portal. read() cuts
 * the incoming bytes into lines and gives them to perform(), which goes by the first word, handles
 * short commands itself and passes longer ones to helpers such as money() or deal(). The answers
 * built here are "ok" or "fail: " with a reason. perform() tries its branches from top to bottom
 * and several share a command word, so their order decides who gets a line. The hooks fixCode,
 * makeAccount and further may be left unset, and are tested before use.
 */
#include "PracticeControl.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QTcpSocket>

PracticeControl::PracticeControl(PracticePortal& portal, QObject* parent) : QObject(parent), m_portal(portal)
{
    // The loop empties the queue of waiting sockets, so none is left over when several arrive
    // before this runs. A socket belongs to m_server until it disconnects, and then deletes itself
    // through deleteLater.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

// Listens on the loopback address alone, so only programs on the same machine can connect. False
// means the server could not listen, for instance because the port is taken.
bool PracticeControl::listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }

// Runs whenever bytes arrive, which may be half a line or several lines. Whole lines are answered
// in the order they came; a partial one stays in the socket's buffer until its end arrives.
void PracticeControl::read(QTcpSocket* socket)
{
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine()).trimmed();
        // A blank line gets no answer, so a client that matches answers to lines must leave its
        // blank ones out of the count.
        if (!line.isEmpty())
            socket->write((perform(line) + '\n').toUtf8());
    }
    // After the loop only an unfinished line can be left in the buffer, so this limit catches a
    // client that keeps sending without a line end. The whole lines before it have already been
    // answered.
    if (socket->bytesAvailable() > longestLine) {
        socket->write("fail: the line is too long\n");
        socket->disconnectFromHost();
    }
}

QString PracticeControl::perform(const QString& line)
{
    // The rest stays one string because some commands carry JSON or free text with spaces of its
    // own; the others split it themselves.
    const QString command = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1).trimmed();
    if (command == QLatin1String("notify")) {
        bool ok = false;
        // A missing or unreadable number clears ok. The limit of 255 is what the cast to quint8
        // below can hold: 256 would arrive as 0.
        const uint code = rest.section(' ', 0, 0).toUInt(&ok);
        if (!ok || code > 255)
            return QStringLiteral("fail: notify takes a code from 0 to 255, then a JSON object");
        const QByteArray json = rest.section(' ', 1).trimmed().toUtf8();
        QJsonParseError error;
        // Text that does not parse gives a null document, for which isObject() is false too, so
        // one test refuses both broken JSON and a well-formed array.
        if (!QJsonDocument::fromJson(json, &error).isObject())
            return QStringLiteral("fail: the payload is not a JSON object");
        m_portal.lobby().notify(static_cast<quint8>(code), json);
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("money"))
        return money(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("refuse") || command == QLatin1String("withhold")) {
        const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
        const bool refuse = command == QLatin1String("refuse");
        // withhold has no result to read, so resultOk starts true for it and the result stays 0;
        // for refuse it is false until the second word has been read.
        bool codeOk = false, resultOk = !refuse;
        // value() gives an empty string past the end of the list and toUInt() refuses that, so a
        // missing word can be read before the count is checked.
        const uint code = words.value(0).toUInt(&codeOk);
        const uint result = refuse ? words.value(1).toUInt(&resultOk) : 0;
        if (!codeOk || code > 255 || !resultOk || result > 255 || words.size() != (refuse ? 2 : 1))
            return refuse ? QStringLiteral("fail: refuse takes a request code and a result, each from 0 to 255")
                          : QStringLiteral("fail: withhold takes a request code from 0 to 255");
        // No request has the roulette's number: there it refuses the next spin.
        if (refuse && code == RouletteTables::lobbyId)
            m_portal.roulette().refuseNext(static_cast<quint8>(result));
        else if (refuse && SlotTables::isSlotLobby(qint32(code)))
            m_portal.slotMachines().refuseNext(static_cast<quint8>(result));
        else if (refuse)
            m_portal.game().refuseNext(static_cast<quint8>(code), static_cast<quint8>(result));
        else
            m_portal.game().withholdNext(static_cast<quint8>(code));
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("code")) {
        // The anchors make the whole rest count: 012345 passes, while 12345 and 1234567 do not. It
        // is handed on as text, which keeps a leading zero.
        static const QRegularExpression digits(QStringLiteral("^[0-9]{6}$"));
        if (!digits.match(rest).hasMatch())
            return QStringLiteral("fail: code takes six digits");
        if (!fixCode)
            return QStringLiteral("fail: this portal sends no codes");
        fixCode(rest);
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("account")) {
        const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
        // With three words numbered is true at once and the id stays 0, which means none was asked
        // for. With four, toInt() decides. Any other count leaves it false, which also guards the
        // reads of words[0] to words[2] below.
        bool numbered = words.size() == 3;
        const qint32 id = words.size() == 4 ? words[3].toInt(&numbered) : 0;
        if (!numbered || id < 0)
            return QStringLiteral("fail: account takes a user name, a password, a phone number and maybe an id");
        if (!makeAccount)
            return QStringLiteral("fail: this portal makes no accounts");
        // Checked before numberNext(), so that a name already taken is refused without touching
        // the book's numbering.
        if (id > 0 && m_portal.accounts().find(words[0]))
            return QStringLiteral("fail: the portal refused that account");
        // Has to come before makeAccount(), which is given no id of its own.
        if (id > 0)
            m_portal.accounts().numberNext(id);
        return makeAccount(words[0], words[1], words[2]) ? QStringLiteral("ok")
                                                         : QStringLiteral("fail: the portal refused that account");
    }
    if (command == QLatin1String("drop")) {
        if (!rest.isEmpty())
            return QStringLiteral("fail: drop takes nothing");
        m_portal.game().closeConnections();
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("table")) {
        bool lobbyOk = false, betOk = false;
        const qint32 lobby = rest.section(' ', 0, 0).toInt(&lobbyOk);
        const qint64 bet = rest.section(' ', 1, 1).toLongLong(&betOk);
        const QString password = rest.section(' ', 2, 2);
        // The tables are asked only when both numbers were read. An unreadable number ends in the
        // same empty result as a refusal, and so in the same answer.
        const std::optional<qint32> id =
            lobbyOk && betOk ? m_portal.tables().openLocked(lobby, bet, password) : std::nullopt;
        return id ? QStringLiteral("ok")
                  : QStringLiteral("fail: table takes a lobby id, a stake and a password");
    }
    // Lobby 96 shares these four words with branches further down and must be taken out first:
    // "hurry 96" would otherwise be read as table 96. mid(1) drops the 96, so miniTaiXiu() sees
    // only what follows it.
    if ((command == QLatin1String("deal") || command == QLatin1String("next") || command == QLatin1String("bet")
         || command == QLatin1String("hurry"))
        && rest.section(' ', 0, 0) == QLatin1String("96"))
        return miniTaiXiu(command, rest.split(' ', Qt::SkipEmptyParts).mid(1));
    if (command == QLatin1String("deal"))
        return deal(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("delay")) {
        bool lobbyOk = false, secondsOk = false;
        const qint32 lobby = rest.section(' ', 0, 0).toInt(&lobbyOk);
        const double seconds = rest.section(' ', 1, 1).toDouble(&secondsOk);
        const bool slot = lobbyOk && SlotTables::isSlotLobby(lobby);
        // Exactly one space is allowed, so a third word or a double space between the two fails
        // instead of being ignored.
        if (!lobbyOk || (lobby != RouletteTables::lobbyId && !slot) || !secondsOk || seconds < 0 || seconds > 60
            || rest.count(' ') != 1)
            return QStringLiteral("fail: delay takes the roulette's lobby 36 or a slot lobby and the seconds its next reply waits");
        // 1.5 seconds become 1500 milliseconds; anything below a whole millisecond is cut off.
        const std::chrono::milliseconds delay(qint64(seconds * 1000));
        if (slot)
            m_portal.slotMachines().delayNext(delay);
        else
            m_portal.roulette().delayNext(delay);
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("finish")) {
        bool ok = false;
        const qint32 table = rest.toInt(&ok);
        if (!ok)
            return QStringLiteral("fail: finish takes a table id");
        return m_portal.tables().matches().finishNow(table) ? QStringLiteral("ok")
                                                            : QStringLiteral("fail: no match runs at that table");
    }
    if (command == QLatin1String("hurry")) {
        bool ok = false;
        const qint32 table = rest.toInt(&ok);
        return ok && m_portal.tables().matches().hurry(table)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: hurry takes a table where a match runs, none other hurried");
    }
    // A question rather than an order: the answer is ok when the table is open and neither a match
    // nor a countdown to one runs there. An unreadable id takes the same path as a table that is
    // not open.
    if (command == QLatin1String("idle")) {
        bool ok = false;
        const qint32 table = rest.toInt(&ok);
        const PortalPlaces::Table* open = ok ? m_portal.places().table(table) : nullptr;
        if (!open)
            return QStringLiteral("fail: idle takes the id of an open table");
        if (open->started)
            return QStringLiteral("fail: a match runs at table %1").arg(table);
        return m_portal.tables().matches().countingDown(table)
                   ? QStringLiteral("fail: the countdown to a deal runs at table %1").arg(table)
                   : QStringLiteral("ok");
    }
    if (command == QLatin1String("quicken")) {
        bool lobbyOk = false, timesOk = false;
        const qint32 lobby = rest.section(' ', 0, 0).toInt(&lobbyOk);
        const double times = rest.section(' ', 1, 1).toDouble(&timesOk);
        if (!lobbyOk || !timesOk || times < 1 || times > 20 || rest.count(' ') != 1)
            return QStringLiteral("fail: quicken takes a card lobby and how many times faster, 1 to 20");
        // The matches are asked first because they can refuse the lobby. The bots get the same
        // factor only after that, so a refused command leaves their pace alone.
        if (!m_portal.tables().matches().quicken(lobby, times))
            return QStringLiteral("fail: no matches are played at that lobby");
        m_portal.bots().quicken(lobby, times);
        return QStringLiteral("ok");
    }
    // What happens depends on the table. In the house's new lobbies seatAtHouse() must succeed
    // before tellSeats() runs, so nothing is announced when no seat was free; elsewhere
    // botsChange() decides.
    if (command == QLatin1String("sit")) {
        bool ok = false;
        const qint32 table = rest.toInt(&ok);
        if (!ok)
            return QStringLiteral("fail: sit takes a table id");
        // At the house's new rooms one of the portal's own players takes the next free seat.
        if (PortalPlaces::Table* house = m_portal.places().table(table); house && DealerTables::isNewLobby(house->lobbyId))
            return m_portal.bots().seatAtHouse(*house) && m_portal.dealer().tellSeats(table)
                       ? QStringLiteral("ok")
                       : QStringLiteral("fail: every seat is taken there");
        return m_portal.tables().botsChange(table) ? QStringLiteral("ok")
                                                   : QStringLiteral("fail: nobody sits down or gets up there now");
    }
    // Must stand before the house's branch for the same word. In "next 19 deal" toInt() reads the
    // whole rest, fails and gives 0, so that line is not taken here for lobby 19.
    if (command == QLatin1String("next") && CardMatches::plays(rest.toInt()))
        return m_portal.tables().matches().dealNow(rest.toInt())
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: no countdown runs at that lobby's tables");
    if (command == QLatin1String("next") || command == QLatin1String("lucky"))
        return houseTable(command, rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("bet"))
        return houseBet(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("audit")) {
        if (!rest.isEmpty())
            return QStringLiteral("fail: audit takes nothing");
        // An empty string means that no fault was found; otherwise the text becomes the reason in
        // the answer.
        const QString fault = m_portal.accounts().audit();
        return fault.isEmpty() ? QStringLiteral("ok") : QStringLiteral("fail: ") + fault;
    }
    if (command == QLatin1String("kick"))
        return kick(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("takeback"))
        return takeBack(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("chips"))
        return chips(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("say"))
        return say(rest);
    if (command == QLatin1String("emoticon"))
        return emoticon(rest.split(' ', Qt::SkipEmptyParts));
    if (command == QLatin1String("world"))
        return world(rest);
    if (command == QLatin1String("chatbox"))
        return chatbox(rest);
    // Asked last, so the hook cannot take over a word handled above. When it returns no value, the
    // line goes on to the list of commands below.
    if (further)
        if (std::optional<QString> answer = further(command, rest.split(' ', Qt::SkipEmptyParts)))
            return *answer;
    return QStringLiteral("fail: no command ") + command
           + QStringLiteral("; there are notify, money, refuse, withhold, code, account, drop, table, deal, delay, finish, "
                            "hurry, idle, quicken, sit, audit, kick, takeback, chips, say, emoticon, world, chatbox, next, lucky and bet");
}

QString PracticeControl::houseTable(const QString& command, const QStringList& words)
{
    QList<qint32> numbers;
    for (const QString& word : words) {
        bool ok = false;
        // An unreadable word empties the list and leaves -1, and later words are still added, so a
        // list with a bad word in it starts with -1. "lucky 19 x 3 4" becomes -1, 3, 4, and the
        // dealer is asked about lobby -1 instead of 19.
        numbers << word.toInt(&ok);
        if (!ok)
            numbers.clear(), numbers << -1;
    }
    // Tested before the plain form, which wants one number. Since "deal" is none, numbers is of no
    // use here and the lobby is read again from words[0].
    if (command == QLatin1String("next") && words.size() == 2 && words[1] == QLatin1String("deal")) {
        bool ok = false;
        const qint32 lobby = words[0].toInt(&ok);
        return ok && m_portal.dealer().endDeal(lobby)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: next … deal takes a lobby of the house's tables that deals before its bets "
                                    "(19, 20, 28, 29)");
    }
    if (command == QLatin1String("next"))
        return numbers.size() == 1 && m_portal.dealer().next(numbers[0])
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: next takes a lobby of the house's tables (19, 20, 28, 29, 33)");
    // perform() sends only next and lucky here, so this is lucky. The size test comes first and
    // keeps the three index reads inside the list.
    return numbers.size() == 3 && m_portal.dealer().makeLucky(numbers[0], numbers[1], numbers[2])
               ? QStringLiteral("ok")
               : QStringLiteral("fail: lucky takes lobby 19 or 20, a pot from 0 to 5 and a rate of 2 or more");
}

QString PracticeControl::houseBet(const QStringList& words)
{
    bool tableOk = false, potOk = false, amountOk = false;
    const qint32 tableId = words.value(0).toInt(&tableOk);
    const qint32 pot = words.value(2).toInt(&potOk);
    const qint64 amount = words.value(3).toLongLong(&amountOk);
    // The count is tested before words[1] is read. seated() finds any player at the table, so this
    // line does not tell whether he is a bot; orderBotBet() gets the id, pot and amount as read
    // and returns a reason if it refuses.
    const std::optional<qint32> who = tableOk && words.size() == 4 ? seated(tableId, words[1]) : std::nullopt;
    if (!who || !potOk || !amountOk)
        return QStringLiteral("fail: bet takes a house table, a bot who sits there (an id or seat:N), a pot from 1 and "
                              "an amount");
    const std::optional<QString> refused = m_portal.dealer().orderBotBet(tableId, *who, pot, amount);
    return refused ? QStringLiteral("fail: ") + *refused : QStringLiteral("ok");
}

QString PracticeControl::money(const QStringList& words)
{
    const QString usage = QStringLiteral("fail: money takes a user name (or * for every connected player), a whole "
                                         "change, then a cause from 0 to 99 and popup, as wanted");
    bool ok = false;
    const qint64 change = words.value(1).toLongLong(&ok);
    if (words.size() < 2 || words.size() > 4 || !ok)
        return usage;
    PortalLobby::MoneyNotice notice;
    // The cause and popup may come in either order, and of two causes the last counts: "5000 popup
    // 7" after the name gives a change of 5000 with popup set and cause 7. All words are read
    // before any money moves, so a bad one changes no balance.
    for (const QString& word : words.mid(2)) {
        bool isType = false;
        const int type = word.toInt(&isType);
        if (word == QLatin1String("popup"))
            notice.popup = true;
        else if (isType && type >= 0 && type < 100)
            notice.type = type;
        else
            return usage;
    }
    const QStringList players =
        words[0] == QLatin1String("*") ? m_portal.sessions().liveUsernames() : QStringList{words[0]};
    // Only the star can lead to an empty list, as a name makes a list of one whether or not he is
    // connected.
    if (players.isEmpty())
        return QStringLiteral("fail: no player is connected");
    for (const QString& player : players) {
        // Booked goes on to the next player, and any other result ends the command. With the star,
        // the players before that one have had their change booked by then.
        switch (m_portal.lobby().sendMoney(player, change, notice)) {
        case PortalLobby::MoneyResult::Booked: break;
        case PortalLobby::MoneyResult::NoAccount: return QStringLiteral("fail: no account ") + player;
        case PortalLobby::MoneyResult::NotConnected: return QStringLiteral("fail: that player is not connected");
        case PortalLobby::MoneyResult::Refused: return QStringLiteral("fail: the book refused the change");
        }
    }
    return QStringLiteral("ok");
}

QString PracticeControl::miniTaiXiu(const QString& command, const QStringList& words)
{
    TaiXiuMatches& matches = m_portal.taiXiu();
    if (command == QLatin1String("next")) {
        if (!words.isEmpty())
            return QStringLiteral("fail: next 96 takes nothing more");
        matches.endPhase();
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("hurry")) {
        bool number = words.isEmpty();
        // Without a word the speed is 4. number starts true in that case, so the missing word does
        // not count as unreadable, and constFirst() is reached only when there is a word.
        const int times = number ? 4 : words.constFirst().toInt(&number);
        return words.size() <= 1 && number && matches.hurry(times)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: hurry 96 takes how many times as fast, 1 to %1").arg(TaiXiuMatches::mostHurried);
    }
    if (command == QLatin1String("deal")) {
        QList<qint32> faces;
        bool numbers = true;
        for (const QString& word : words) {
            // toInt() sets its flag anew for each word, so the results are gathered in numbers: "3
            // x 5" stays refused although its last word is sound. The count and range of the dice
            // are left to fixDice().
            bool number = false;
            faces.append(word.toInt(&number));
            numbers = numbers && number;
        }
        return numbers && matches.fixDice(faces) ? QStringLiteral("ok")
                                                 : QStringLiteral("fail: deal 96 takes three dice, 1 to 6");
    }
    // Only bet is left at this point, since perform() sends four commands here and the other three
    // have returned.
    bool ok = false;
    const qint64 amount = words.value(1).toLongLong(&ok);
    const QString side = words.value(0);
    if (words.size() != 2 || !ok || (side != QLatin1String("tai") && side != QLatin1String("xiu")))
        return QStringLiteral("fail: bet 96 takes tai or xiu and an amount");
    return matches.botBet(side == QLatin1String("tai") ? TaiXiuMatches::tai : TaiXiuMatches::xiu, amount)
               ? QStringLiteral("ok")
               : QStringLiteral("fail: bets are closed, or that amount is out of range");
}

// Fixes what a game deals, draws or throws next. The first word is the lobby and picks the game,
// and with it the form the other words must have. In each branch they are all read before the game
// is told, so unreadable input leaves an earlier fixed result alone.
QString PracticeControl::deal(const QStringList& words)
{
    bool ok = false;
    const qint32 lobby = words.value(0).toInt(&ok);
    if (ok && (lobby == MiniCardGames::miniPoker || lobby == MiniCardGames::highLow)) {
        // Mini poker's next five cards, or Trên Dưới's next draws in order: rank_face, faces 1 to 4.
        QList<PortalCard> cards;
        bool sound = words.size() == 2;
        // A missing second word gives an empty list and no round of the loop; sound is already
        // false then. A bad card is left out of cards, but the fix calls below are not reached
        // without sound.
        for (const QString& text : words.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::optional<PortalCard> card = MiniCardRules::fromText(text);
            sound = sound && card;
            if (card)
                cards.append(*card);
        }
        MiniCardGames& games = m_portal.miniCards();
        if (lobby == MiniCardGames::miniPoker)
            return sound && games.fixPoker(cards) ? QStringLiteral("ok")
                                                  : QStringLiteral("fail: deal 98 takes five distinct cards like 1_1,1_3,12_2,12_4,7_2");
        return sound && games.fixDraws(cards) ? QStringLiteral("ok")
                                              : QStringLiteral("fail: deal 110 takes the next draws like 7_1,9_2");
    }
    if (ok && lobby == RouletteTables::lobbyId) {
        // One number a spin, in order: two apps' spins at once stop where each is told.
        QList<qint32> stops;
        bool numbers = words.size() >= 2;
        // Starts at 1 to pass over the lobby and stops at the first bad word. In "deal 36 17 40"
        // the 40 clears numbers, so the 17 is not fixed either.
        for (qsizetype i = 1; numbers && i < words.size(); ++i) {
            stops.append(words[i].toInt(&numbers));
            numbers = numbers && stops.back() >= 0 && stops.back() <= 36;
        }
        if (!numbers)
            return QStringLiteral("fail: deal at the roulette takes the numbers its next spins stop on, 0 to 36");
        for (const qint32 stop : std::as_const(stops))
            m_portal.roulette().fixNumber(stop);
        return QStringLiteral("ok");
    }
    if (ok && SlotTables::isSlotLobby(lobby)) {
        // The slot machines: fifteen faces, row by row.
        SlotRules::Faces faces{};
        bool numbers = words.size() == 1 + SlotRules::rows * SlotRules::reels;
        // The quotient is the row and the remainder the reel: with five reels to a row, cell 7
        // would be row 1, reel 2, counted from 0. The word sits at cell + 1 because the lobby
        // comes first.
        for (int cell = 0; numbers && cell < SlotRules::rows * SlotRules::reels; ++cell)
            faces[cell / SlotRules::reels][cell % SlotRules::reels] = words.value(cell + 1).toInt(&numbers);
        return numbers && m_portal.slotMachines().fixFaces(faces)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: deal at the slots takes fifteen faces from 1 to 7, row by row");
    }
    // The words after the lobby are joined again for throwOf(), so 4 2 6 reaches it as 4,2,6. An
    // empty result stands for a wrong count as well as for a throw it rejects.
    if (ok && lobby == JackpotPlays::jackpotCode) {
        // The super jackpot: the next ticket's three dice.
        const std::optional<JackpotRules::Faces> faces =
            words.size() == 4 ? JackpotRules::throwOf(words.mid(1).join(QLatin1Char(','))) : std::nullopt;
        return faces && m_portal.jackpot().fixThrow(*faces)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: deal 122 takes three dice, 1 to 6");
    }
    if (ok && DealerTables::isDealerLobby(lobby)) {
        // The house's tables: the next throw, a face a word.
        QList<qint32> faces;
        bool numbers = true;
        for (const QString& word : words.mid(1)) {
            bool number = false;
            faces.append(word.toInt(&number));
            numbers = numbers && number;
        }
        // The lobby goes along with the faces because the right count and range depend on it; here
        // the words are only checked to be numbers.
        return numbers && m_portal.dealer().fixThrow(lobby, faces)
                   ? QStringLiteral("ok")
                   : QStringLiteral("fail: deal at the house's tables takes four coins (0 or 1) at 19 and 28, three "
                                    "dice (1 to 6) at 20, 29 and 33");
    }
    // This also catches a lobby that was no number, since the branches above all ask for ok first.
    if (!ok || words.size() != 2 || !CardMatches::plays(lobby))
        return QStringLiteral("fail: deal takes a lobby whose tables play and hands like 3_0,4_1/5_2");
    QList<QList<PortalCard>> hands;
    // Shared by all groups, so a card named in two hands is refused just like one named twice in
    // the same hand.
    QList<PortalCard> seen;
    // Empty groups are kept, unlike empty cards within a group: 3_0//4_1 gives a hand, an empty
    // one and a third, so later hands keep their position.
    for (const QString& hand : words[1].split(QLatin1Char('/'))) {
        QList<PortalCard> cards;
        for (const QString& text : hand.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::optional<PortalCard> card = PortalCard::fromText(text);
            if (!card || seen.contains(*card))
                return QStringLiteral("fail: no card or a second ") + text;
            seen.append(*card);
            cards.append(*card);
        }
        // Phỏm's fixed deck runs on from the hands into the pile.
        // Xì Dách's groups past the table's seats are the top of its draw pile.
        const bool pile = lobby == XiDachMatch::lobbyId && hands.size() >= PortalPlaces::seatOrders(lobby).size();
        // hands holds the groups already read, so its size is the index of this one. If the lobby
        // had four seats, groups 0 to 3 would be hands and group 4 the start of the pile, whose
        // length is not checked.
        if (!PhomMatches::plays(lobby) && !pile) {
            const int handSize = CardMatches::handSize(lobby);
            // Poker's board follows its hands.
            const bool board = lobby == PokerMatch::lobbyId && cards.size() == PokerRules::boardSize;
            // An empty group passes at any lobby. The board is told by its number of cards alone,
            // not by its place among the groups.
            if (!cards.isEmpty() && cards.size() != handSize && !board)
                return QStringLiteral("fail: a hand holds %1 cards").arg(handSize);
        }
        hands.append(cards);
    }
    m_portal.tables().matches().fixDeal(lobby, hands);
    return QStringLiteral("ok");
}

// Finds a player at an open table by seat or by account id: "seat:2" means whoever sits in seat 2,
// a plain 2 the account with that id. Either way the account id comes back, so callers need not
// know which was typed. The result is empty if the table is not open, the number is unreadable or
// nobody there matches.
std::optional<qint32> PracticeControl::seated(qint32 tableId, const QString& who)
{
    const PortalPlaces::Table* table = m_portal.places().table(tableId);
    if (!table)
        return std::nullopt;
    bool ok = false;
    const bool bySeat = who.startsWith(QLatin1String("seat:"));
    // The prefix "seat:" is five characters long, hence mid(5).
    const qint32 number = (bySeat ? who.mid(5) : who).toInt(&ok);
    if (!ok)
        return std::nullopt;
    for (const PortalPlaces::Player& player : table->players)
        if (bySeat ? player.seat == number : player.accountId == number)
            return player.accountId;
    return std::nullopt;
}

// For commands of exactly two words, a table and a player. Every mistake gives the same empty
// result, so kick() and takeBack() each need one message for them all.
std::optional<std::pair<qint32, qint32>> PracticeControl::tableAndSeated(const QStringList& words)
{
    bool ok = false;
    const qint32 tableId = words.value(0).toInt(&ok);
    const std::optional<qint32> who = ok && words.size() == 2 ? seated(tableId, words[1]) : std::nullopt;
    if (!who)
        return std::nullopt;
    return std::pair{tableId, *who};
}

QString PracticeControl::kick(const QStringList& words)
{
    const auto one = tableAndSeated(words);
    if (!one)
        return QStringLiteral("fail: kick takes a table and one who sits there (an id or seat:N)");
    return m_portal.tables().kick(one->first, one->second) ? QStringLiteral("ok")
                                                          : QStringLiteral("fail: nobody was removed");
}

QString PracticeControl::takeBack(const QStringList& words)
{
    const auto one = tableAndSeated(words);
    if (!one)
        return QStringLiteral("fail: takeback takes a Mậu Binh table and a bot who sits there (an id or seat:N)");
    // The lookup accepts any player at any open table; makeTakeBack() then decides whether he is a
    // bot whose arrangement is still open.
    return m_portal.tables().matches().mauBinh().makeTakeBack(one->first, one->second)
               ? QStringLiteral("ok")
               : QStringLiteral("fail: he is no bot of an arrangement still open there");
}

QString PracticeControl::chips(const QStringList& words)
{
    bool tableOk = false, amountOk = false;
    const qint32 tableId = words.value(0).toInt(&tableOk);
    const qint64 amount = words.value(3).toLongLong(&amountOk);
    // Both players are looked up at the same table and each in his own form: "chips 12 seat:1 4005
    // 500" moves 500 from seat 1 to account 4005 at table 12.
    const std::optional<qint32> from = tableOk && words.size() == 4 ? seated(tableId, words[1]) : std::nullopt;
    const std::optional<qint32> to = tableOk && words.size() == 4 ? seated(tableId, words[2]) : std::nullopt;
    if (!from || !to || !amountOk)
        return QStringLiteral("fail: chips takes a table, two who sit there (ids or seat:N) and an amount");
    // An empty result means the move was accepted; otherwise it holds the reason, which goes into
    // the answer.
    const std::optional<QString> refused = m_portal.tables().moveChips(tableId, *from, *to, amount);
    return refused ? QStringLiteral("fail: ") + *refused : QStringLiteral("ok");
}
