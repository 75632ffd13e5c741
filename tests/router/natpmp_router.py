#!/usr/bin/env python3
"""A home router's NAT-PMP side for the router lab: it answers on UDP 5351 of
its inside address and keeps each TCP mapping as an element of an nftables
map that the lab's DNAT rule reads, so that a mapping really lets the outside
in. Every change is printed, one line each: MAP OUT CLIENT IN LEASE,
UNMAP OUT, EXPIRE OUT.

  natpmp_router.py INSIDE_ADDRESS PUBLIC_ADDRESS [--refuse CODE]

The public address is what the router says it has outside (a shared one
plays a carrier-grade NAT); --refuse answers every mapping with that result
code. A port mapped for another client gives the next free one, as NAT-PMP
routers do. It stops after ten minutes at most."""
import socket
import struct
import subprocess
import sys
import time

inside, public = sys.argv[1], sys.argv[2]
refuse = int(sys.argv[sys.argv.index("--refuse") + 1]) if "--refuse" in sys.argv else 0
start = time.monotonic()
maps = {}  # outside port: (client, inside port, expiry)


def say(*words):
    print(*words, flush=True)


def nft(*words):
    subprocess.run(["nft", *words], check=True)


def unmap(port, word):
    maps.pop(port)
    nft("delete", "element", "ip", "lab", "ports", "{", str(port), "}")
    say(word, port)


def epoch():
    return int(time.monotonic() - start)


def answer(data, client):
    if len(data) < 2 or data[0] != 0:
        return struct.pack("!BBHI", 0, 128 + (data[1] if len(data) > 1 else 0), 1, epoch())
    if data[1] == 0:
        return struct.pack("!BBHI4s", 0, 128, 0, epoch(), socket.inet_aton(public))
    if data[1] != 2 or len(data) != 12:
        return struct.pack("!BBHI", 0, 128 + data[1], 5, epoch())
    inner, outer, lease = struct.unpack("!HHI", data[4:12])
    if refuse:
        return struct.pack("!BBHIHHI", 0, 130, refuse, epoch(), inner, 0, 0)
    mine = [p for p, (c, i, _) in maps.items() if c == client and i == inner]
    if lease == 0:
        for p in mine:
            unmap(p, "UNMAP")
        return struct.pack("!BBHIHHI", 0, 130, 0, epoch(), inner, 0, 0)
    port = mine[0] if mine else outer or inner
    while port in maps and maps[port][0] != client:
        port += 1
    if port not in maps:
        nft("add", "element", "ip", "lab", "ports", "{", f"{port} : {client} . {inner}", "}")
    maps[port] = (client, inner, time.monotonic() + lease)
    say("MAP", port, client, inner, lease)
    return struct.pack("!BBHIHHI", 0, 130, 0, epoch(), inner, port, lease)


sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind((inside, 5351))
sock.settimeout(0.2)
say("READY")
while time.monotonic() - start < 600:
    for port in [p for p, (_, _, due) in maps.items() if due < time.monotonic()]:
        unmap(port, "EXPIRE")
    try:
        data, (client, cport) = sock.recvfrom(64)
    except socket.timeout:
        continue
    sock.sendto(answer(data, client), (client, cport))
