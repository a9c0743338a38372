"""A short scripted game at table 12 for tools/screenshot_server.py: five hands of an east-only
game at a four-player table with red fives, played against the client as the game server would.

The game is a generator of steps for the connection loop: ("send", line), ("pause", seconds),
("expect", pattern, hint) waits for a line of the client that matches the pattern (other lines are
let through to the lobby's answers), and ("event", text) prints a line for whoever drives the client
(a person reads the hints, tools/table_screenshots.sh acts on them):

    WAIT button N of B...
                      the game waits for the action button N (0 pon, 7 riichi, 8 ron or tsumo,
                      9 nine terminals, 11 next) among the buttons B offered
    WAIT tile N       ... for the discard of the own hand's tile in slot N (0 = leftmost)
    WAIT drawn N      ... for the discard of the drawn tile, beside the N tiles of the hand
    WAIT final        the game is over: "next" shows the final ranking, then "leave" ends the game
    SCENE name        the table shows a riichi, ron, tsumo, draw, abortive draw or the game's end
    END               the player has left the table

Hands:
 1. East 1 (dealer Yui): the player pons Yui's red dragon, discards, Ken declares riichi, and the
    player wins by ron on Yui's 9 of bamboos (red dragon, 30 fu 1 han, with Ken's riichi stick).
 2. East 2 (the player deals): nine terminals on the first draw, an abortive draw.
 3. East 2, 1 counter: every seat discards what it draws to the end of the wall; Hana and Ken are
    tenpai, an exhaustive draw.
 4. East 3, 2 counters: the player declares riichi and wins by tsumo (riichi, self-draw, pinfu,
    dora 1).
 5. East 4: Hana wins by ron on Yui's discard, and the game ends with the player first.

The server judges nothing, as the real one judges nothing for the client: it only checks that the
player discards a tile that is in the hand, and it waits for the scripted choice at each offer."""

import re

SEATS = 4
NAMES = ["Taro", "Hana", "Ken", "Yui"]  # server seats 0..3; the player's name replaces "Taro"
RULES = "r%1%0%0%0%0%1%0%0"  # east-only, red fives
TABLE = "12"
LIVE_DRAWS = 70


def plain(code):
    """The tile kind of a code: red fives are fives."""
    return {35: 4, 36: 13, 37: 22}.get(code, code)


def deck():
    """The 136 tiles, one red five of each suit (35, 36, 37) among the fives."""
    tiles = []
    for kind in range(34):
        for copy in range(4):
            red = copy == 0 and kind in (4, 13, 22)
            tiles.append(35 + kind // 9 if red else kind)
    return tiles


def sort_key(code):
    # The own hand's order: by kind, a red five after the plain fives of its suit.
    return (plain(code), code)


class Hand:
    """One hand's tiles: the four dealt hands, the indicators and the live wall in draw order. The
    draws named first are taken in that order; the rest of the wall follows in a fixed order."""

    def __init__(self, hands, dora, uradora, draws):
        rest = deck()
        for tile in [t for h in hands for t in h] + dora + uradora + draws:
            rest.remove(tile)  # raises if a tile is used more often than the deck has it
        # A fixed shuffle of what is left (the same every run).
        rest = [rest[(k * 29) % len(rest)] for k in range(len(rest))]
        self.hands = [sorted(h, key=sort_key) for h in hands]
        self.dora = dora + rest[:5 - len(dora)]
        rest = rest[5 - len(dora):]
        self.uradora = uradora + rest[:5 - len(uradora)]
        rest = rest[5 - len(uradora):]
        self.wall = draws + rest
        self.drawn = 0

    def deal_line(self):
        codes = [t for h in self.hands for t in h] + self.dora + self.uradora
        return "8%4%" + "%".join(str(c) for c in codes)

    def next_draw(self, seat):
        tile = self.wall[self.drawn]
        self.drawn += 1
        self.hands[seat].append(tile)
        return tile

    def slot(self, seat, tile):
        """Where a tile stands in the sorted hand (the drawn tile left out)."""
        return sorted(self.hands[seat][:-1] if seat == 0 else self.hands[seat], key=sort_key).index(tile)


class Game:
    def __init__(self, name, pace):
        self.names = [name] + NAMES[1:]
        self.pace = pace
        self.points = [25000] * SEATS
        self.hand = None

    # --- the lines of a hand's start -------------------------------------------------------------

    def seat_line(self, winds):
        n = SEATS
        f = ["8", "2"] + self.names
        f += [str(p) for p in self.points]
        f += ["%d.5" % (1550 + 120 * i) for i in range(n)]
        f += [str(w) for w in winds]
        f += ["server1"]
        f += [str(c) for c in (120, -40, 0, 75)]          # chips
        f += ["1600.0"] * n                              # season rates
        f += ["102", "229", "60", "76"]                  # countries
        f += ["0"] * n                                   # chat allowed
        f += ["30"] * n                                  # season games
        f += ["48", "151", "460", "12000"]               # games
        f += ["2.40", "2.55", "2.31", "2.62"]            # average ranks
        f += ["2.50"] * n                                # season average ranks
        return "%".join(f)

    def start(self, winds, kyoku, honba, sticks, hand, dice=(3, 4)):
        """The lines of a hand's start, with the client's confirmations."""
        self.hand = hand
        yield ("send", self.seat_line(winds))
        yield ("send", "8%%53%%%d%%%d" % dice)
        yield ("send", "8%%3%%0%%%d%%%d%%%d" % (kyoku, honba, sticks))
        yield ("expect", r"8%c%4$", None)
        yield ("send", hand.deal_line())
        yield ("expect", r"8%c%13$", None)
        yield from self.rest(1.5 + 2 * self.pace)

    # --- moves --------------------------------------------------------------------------------------

    def draw(self, seat):
        tile = self.hand.next_draw(seat)
        yield ("send", "m%%1%%%d%%%d" % (seat, tile))
        yield ("pause", self.pace)
        return tile

    def discard(self, seat, tile=None):
        """Another seat's discard: the drawn tile unless a hand tile is named."""
        h = self.hand.hands[seat]
        drawn = h[-1]
        tile = drawn if tile is None else tile
        h.remove(tile)
        yield ("send", "m%%3%%%d%%%d" % (seat, tile) if tile == drawn else "m%%2%%%d%%%d" % (seat, tile))
        yield ("pause", self.pace)
        return tile

    def turn(self, seat, tile=None):
        yield from self.draw(seat)
        return (yield from self.discard(seat, tile))

    def own_discard(self, tile=None):
        """Waits for the player's discard: the drawn tile, or the named hand tile (the hint); any
        tile of the hand is taken."""
        h = self.hand.hands[0]
        if tile is None:
            yield ("event", "WAIT drawn %d" % (len(h) - 1))
        else:
            yield ("event", "WAIT tile %d" % self.hand.slot(0, tile))
        while True:
            line = yield ("expect", r"8%m%(37|3)%0%\d+", "discard a tile")
            parts = line.split("%")  # 8, m, 37 or 3, seat, tile[, slot]
            code = int(parts[4])
            if code in h:
                break
        h.remove(code)
        if parts[2] == "37":
            yield ("send", "m%%37%%0%%%d%%%s" % (code, parts[5] if len(parts) > 5 else "0"))
        else:
            yield ("send", "m%%3%%0%%%d" % code)
        yield ("pause", self.pace)
        return code

    def own_turn(self, tile=None):
        yield from self.draw(0)
        return (yield from self.own_discard(tile))

    def offer(self, buttons, wanted, pattern, hint):
        """Offers action buttons and waits for the scripted choice; a pass offers them again."""
        while True:
            yield ("send", "8%1%" + "%".join(str(b) for b in buttons))
            yield ("event", "WAIT button %d of %s" % (wanted, " ".join(str(b) for b in buttons)))
            line = yield ("expect", pattern + "|8%m%14%0$", hint)
            if not line.startswith("8%m%14%"):
                return line
            yield ("send", "22%Velmor%" + hint)
            yield from self.rest(1.0)

    def offer_next(self, after_win):
        """The next hand: a win offers it at the end of its presentation, a draw by the server."""
        if not after_win:
            yield from self.rest(1.5)
            yield ("send", "8%1%11")
        yield ("event", "WAIT button 11 of 11")
        yield ("expect", r"8%c%11$", "click next")
        yield from self.rest(0.5)

    def rest(self, seconds):
        """A pause for the eye (the presentations play meanwhile); none at pace 0."""
        yield ("pause", seconds if self.pace > 0 else 0)

    def pay(self, changes, scores):
        self.points = list(scores)
        return "%".join(str(v) for v in changes + scores)

    # --- the game -----------------------------------------------------------------------------------

    def run(self):
        yield ("send", RULES)
        yield from self.hand1()
        yield from self.hand2()
        yield from self.hand3()
        yield from self.hand4()
        yield from self.hand5()
        yield ("send", "m%%13%%%s" % "%".join(str(p) for p in self.points))
        yield ("event", "WAIT final")
        line = yield ("expect", r"56$|55$|3161$", "click next, then leave")
        if line == "55":
            yield ("expect", r"56$|3161$", "leave the table")
        yield ("event", "END")

    def hand1(self):
        hand = Hand(
            hands=[[0, 1, 2, 12, 13, 14, 24, 25, 17, 17, 33, 33, 29],
                   [6, 7, 8, 10, 11, 15, 16, 21, 22, 27, 32, 32, 30],
                   [1, 2, 3, 10, 11, 12, 18, 18, 23, 23, 22, 5, 6],
                   [33, 26, 3, 4, 5, 9, 9, 19, 20, 27, 28, 30, 31]],
            dora=[20], uradora=[],
            draws=[28, 19, 7, 28, 9, 20, 31, 15])
        yield from self.start([1, 2, 3, 0], 1, 0, 0, hand)
        # Yui deals and throws the red dragon: the player pons it and discards the west wind.
        yield from self.draw(3)
        yield from self.discard(3, 33)
        yield from self.offer([0, 10], 0, r"8%m%4%0", "pon")
        h = hand.hands[0]
        h.remove(33)
        h.remove(33)
        yield ("send", "m%4%0")
        yield ("pause", self.pace)
        # After a call there is no drawn tile: the discard comes from the hand.
        yield ("event", "WAIT tile %d" % sorted(h, key=sort_key).index(29))
        while True:
            line = yield ("expect", r"8%m%37%0%\d+%\d+", "discard a hand tile")
            parts = line.split("%")
            if int(parts[4]) in h:
                break
        h.remove(int(parts[4]))
        yield ("send", "m%%37%%0%%%s%%%s" % (parts[4], parts[5]))
        yield ("pause", self.pace)
        yield from self.turn(1, 30)
        # Ken's riichi, discarded sideways.
        yield from self.draw(2)
        yield ("send", "m%9%2")
        self.points[2] -= 1000
        yield from self.discard(2)
        yield from self.turn(3, 27)
        yield from self.own_turn()
        yield from self.turn(1, 19)
        yield from self.turn(2)
        # Yui throws the 9 of bamboos: the player's ron.
        yield from self.draw(3)
        yield from self.discard(3, 26)
        yield from self.offer([8, 10], 8, r"8%m%10%0$", "ron")
        yield ("send", "m%79%8")
        yield ("send", "m%82%30%1")
        yield ("send", "m%80%0")
        yield ("send", "m%10%0")
        yield ("send", "m%23%" + self.pay([2000, 0, 0, -1000], [27000, 25000, 24000, 24000]))
        yield ("event", "SCENE ron")
        yield from self.offer_next(True)

    def hand2(self):
        hand = Hand(
            hands=[[0, 8, 9, 17, 18, 26, 27, 28, 31, 32, 3, 13, 22],
                   [1, 2, 5, 6, 10, 11, 14, 15, 19, 20, 23, 24, 29],
                   [1, 2, 3, 7, 10, 12, 16, 19, 21, 24, 25, 33, 33],
                   [3, 4, 6, 7, 11, 12, 14, 15, 20, 21, 23, 25, 30]],
            dora=[16], uradora=[], draws=[30])
        yield from self.start([0, 1, 2, 3], 2, 0, 0, hand)
        yield from self.draw(0)
        yield from self.offer([9], 9, r"8%m%29%0$", "nine terminals")
        yield ("send", "m%29%0")
        yield ("event", "SCENE abortive")
        yield from self.offer_next(False)

    def hand3(self):
        hand = Hand(
            hands=[[0, 4, 8, 10, 14, 18, 22, 26, 27, 29, 31, 33, 6],
                   [1, 2, 3, 11, 12, 13, 19, 20, 21, 23, 24, 25, 30],
                   [5, 6, 7, 14, 15, 16, 28, 28, 28, 32, 32, 33, 33],
                   [0, 1, 9, 9, 12, 17, 18, 20, 25, 26, 27, 29, 31]],
            dora=[2], uradora=[], draws=[])
        yield from self.start([0, 1, 2, 3], 2, 1, 0, hand, dice=(5, 2))
        # Everyone throws what they draw to the end of the wall; the player discards the drawn tile.
        for k in range(LIVE_DRAWS):
            seat = k % SEATS
            if seat == 0:
                yield from self.own_turn()
            else:
                yield from self.turn(seat)
        yield ("send", "m%141%" + self.pay([-1500, 1500, 1500, -1500], [25500, 26500, 25500, 22500]) + "%0%1%1%0")
        yield ("event", "SCENE draw")
        yield from self.offer_next(False)

    def hand4(self):
        hand = Hand(
            hands=[[1, 2, 3, 13, 14, 15, 20, 21, 22, 24, 24, 4, 5],
                   [0, 0, 8, 9, 10, 16, 18, 26, 27, 28, 29, 31, 32],
                   [2, 3, 7, 9, 11, 12, 17, 19, 25, 27, 30, 31, 33],
                   [1, 7, 8, 10, 11, 16, 17, 19, 23, 25, 28, 32, 33]],
            dora=[12], uradora=[29],
            draws=[30, 31, 27, 30, 9, 33, 26, 6])
        yield from self.start([3, 0, 1, 2], 3, 2, 0, hand, dice=(6, 6))
        yield from self.turn(1, 27)
        yield from self.turn(2, 30)
        yield from self.turn(3, 28)
        # The player draws the north wind and declares riichi, the north wind sideways.
        yield from self.draw(0)
        yield from self.offer([7], 7, r"8%m%9%0$", "riichi")
        yield ("send", "m%9%0")
        self.points[0] -= 1000
        yield from self.own_discard()
        yield ("event", "SCENE riichi")
        yield from self.rest(1.5)
        yield from self.turn(1)
        yield from self.turn(2, 31)
        yield from self.turn(3)
        # The 7 of characters: tsumo.
        yield from self.draw(0)
        yield from self.offer([8], 8, r"8%m%11%0$", "tsumo")
        yield ("send", "m%79%0%1%3")
        yield ("send", "m%82%20%4")
        yield ("send", "m%80%1")
        yield ("send", "m%11%0")
        yield ("send", "m%23%" + self.pay([6800, -2800, -1500, -1500], [31300, 23700, 24000, 21000]))
        yield ("event", "SCENE tsumo")
        yield from self.offer_next(True)

    def hand5(self):
        hand = Hand(
            hands=[[0, 4, 6, 10, 11, 15, 16, 18, 20, 27, 28, 30, 31],
                   [1, 2, 3, 10, 11, 12, 19, 20, 21, 23, 24, 13, 13],
                   [0, 5, 7, 8, 9, 14, 17, 18, 22, 26, 29, 32, 33],
                   [1, 3, 6, 7, 9, 12, 16, 17, 21, 25, 27, 28, 32]],
            dora=[8], uradora=[],
            draws=[29, 33, 9, 30, 31, 27, 26, 2])
        yield from self.start([2, 3, 0, 1], 4, 0, 0, hand, dice=(2, 3))
        yield from self.turn(2, 29)
        yield from self.turn(3, 33)
        yield from self.own_turn(30)
        yield from self.turn(1, 30)
        yield from self.turn(2)
        # Yui throws the 8 of bamboos into Hana's tanyao pinfu.
        yield from self.draw(3)
        yield from self.discard(3, 25)
        yield from self.rest(0.5)
        yield ("send", "m%79%3%5")
        yield ("send", "m%82%30%2")
        yield ("send", "m%80%0")
        yield ("send", "m%10%1")
        yield ("send", "m%23%" + self.pay([0, 2000, 0, -2000], [31300, 25700, 24000, 19000]))
        yield ("event", "SCENE ron-other")
        yield from self.rest(5.5)


def seated(name, pace):
    """The whole visit: the seat, the game so far (none), the game, the player's leaving."""
    yield ("pause", 1.0 if pace > 0 else 0)
    yield ("send", "66%%1%%%s%%1550%%48%%120" % TABLE)
    yield ("expect", r"8%c%41%", None)
    yield ("send", "9")
    yield from Game(name, pace).run()


def matches(pattern, line):
    return re.match(pattern, line) is not None
