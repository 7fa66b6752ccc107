#!/usr/bin/env python3
"""A peer written from the wire protocol alone, with none of the game's code.

It plays one knight that never moves and always ends its turn at once, follows the
handshake on either side, keeps its knight's life from the blows, shots, spells and traps
that reach it, and stops when the knight is dead and the other copy has closed the
connection. Usage: independent_peer.py host PORT | join PORT
Exit status 0 when the match was played through, 1 otherwise.
"""
import socket
import sys

NAME = "Indy"
KNIGHT = "Sir"
# Hostile spells that name a target in "rs", by class code and spell index.
HOSTILE_RS = {(3, 7), (4, 0), (4, 7)}  # Life Drain; Magic Sword; Lightning Bolt
KNIGHT_RESISTANCE = 25


class Peer:
    def __init__(self, sock, hosting):
        self.sock = sock
        self.hosting = hosting
        self.me = 0 if hosting else 1
        self.buffer = b""
        self.life = 20
        self.my_square = (1, 3) if hosting else (8, 3)
        self.classes = {}  # character number of the other side -> class code
        self.squares = {}  # character number of the other side -> (column, row)
        self.closed = False

    def send(self, code, *fields):
        body = "~".join(str(f) for f in fields)
        self.sock.sendall((code + "~" + body + "~^").encode("utf-8"))

    def messages(self):
        while True:
            while b"^" in self.buffer:
                text, self.buffer = self.buffer.split(b"^", 1)
                if text:
                    yield text.decode("utf-8")
            data = self.sock.recv(4096)
            if not data:
                self.closed = True
                return
            self.buffer += data

    def others(self, fields):
        """The other side's characters from a player record: name, kind, colour, 4 slots."""
        for n in range(4):
            code = int(fields[3 + 2 * n])
            if code:
                self.classes[n] = code
                home = 8 if self.hosting else 1
                self.squares[n] = (home, 3 + n)

    def hurt(self, amount):
        self.life = max(0, self.life - amount)

    def apply(self, code, f):
        them = str(1 - self.me)
        mine = str(self.me)
        if code == "am" and f[0] == them:
            self.hurt(int(f[2]))
        elif code == "ar" and f[2] == mine:
            self.hurt(int(f[4]))
        elif code == "ms" and f[0] == them:
            self.squares[int(f[1])] = (int(f[2]), int(f[3]))
        elif code == "te" and f[1] == them:
            self.squares[int(f[2])] = (int(f[3]), int(f[4]))
        elif code == "rs" and f[1] == them and f[3] == mine:
            if (self.classes[int(f[2])], int(f[0])) in HOSTILE_RS:
                self.hurt(int(f[5]))
        elif code == "fi" and f[1] == them:
            if f[3] == mine:
                self.hurt(int(f[5]))
            if f[9] == "1" and f[6] == mine:
                self.hurt(int(f[8]))
        elif code == "st" and f[0] == them and self.squares[int(f[1])] == self.my_square:
            amount, roll = int(f[2]), int(f[3])
            self.hurt(amount // 2 if roll <= KNIGHT_RESISTANCE else amount)

    def play(self, first_turn_mine):
        """Ends every own turn at once; returns when the connection closes."""
        if first_turn_mine:
            self.send("gn", "")
        for text in self.messages():
            code, f = text[:2], text[3:].split("~")[:-1]
            self.apply(code, f)
            if code == "gn" and self.life > 0:
                self.send("gn", "")
        return self.life == 0


def host(port):
    server = socket.create_server(("127.0.0.1", port))
    sock, _ = server.accept()
    peer = Peer(sock, True)
    incoming = peer.messages()
    cv = next(incoming)
    assert cv == "cv~SK~1.0.2~", cv
    peer.send("rv", 1, "1.0.2", NAME)
    rc = next(incoming)
    assert rc.startswith("rc~"), rc
    f = rc[3:].split("~")[:-1]
    joiner, slots = f[0], f[1:]
    record = [joiner, "0", "1"]
    for n in range(4):
        code, name = slots[2 * n], slots[2 * n + 1]
        record += [code, name if code != "0" else "none"]
    peer.others(record)
    peer.send("ap", NAME, 1, 0, 1, KNIGHT, 0, "none", 0, "none", 0, "none", *record)
    # Player 0 is drawn, so the joining player acts in turn 1.
    peer.send("sp", 0)
    peer.send("gn", "")
    return peer.play(first_turn_mine=False)


def join(port):
    sock = socket.create_connection(("127.0.0.1", port))
    peer = Peer(sock, False)
    incoming = peer.messages()
    peer.send("cv", "SK", "1.0.2")
    rv = next(incoming)
    assert rv.startswith("rv~1~1.0.2~"), rv
    peer.send("rc", NAME, 1, KNIGHT, 0, "", 0, "", 0, "")
    ap = next(incoming)
    assert ap.startswith("ap~"), ap
    f = ap[3:].split("~")[:-1]
    peer.others(f[:11])
    sp = next(incoming)
    assert sp.startswith("sp~"), sp
    gn = next(incoming)
    assert gn == "gn~~", gn
    # The player after the drawn one acts first.
    return peer.play(first_turn_mine=sp == "sp~0~")


if __name__ == "__main__":
    role, port = sys.argv[1], int(sys.argv[2])
    played = host(port) if role == "host" else join(port)
    print("independent peer: knight life", "0, match lost" if played else "left")
    sys.exit(0 if played else 1)
