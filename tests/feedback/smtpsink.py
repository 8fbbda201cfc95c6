"""An SMTP sink for the feedback tests, on loopback.

Listens on 127.0.0.1 on a free port and prints "PORT <n>" once it does. Every mail it takes
is written to FOLDER as messageN.eml (the bytes received) and messageN.json (what a mail
reader makes of it). Ends when its standard input closes, or after the time limit.
Run it with Debian's /usr/bin/python3, which has python3-aiosmtpd.
"""

import asyncio
import json
import os
import sys
import threading
from email import message_from_bytes, policy

from aiosmtpd.smtp import SMTP

TIME_LIMIT_S = 120


def describe_part(part):
    payload = part.get_payload(decode=True) or b""
    return {
        "content_type": part.get_content_type(),
        "charset": part.get_content_charset(),
        "name": part.get_param("name"),
        "disposition": part.get_content_disposition(),
        "filename": part.get_filename(),
        "content_id": part.get("Content-ID"),
        "transfer_encoding": part.get("Content-Transfer-Encoding"),
        "payload": payload.decode("utf-8", "replace"),
    }


def describe(envelope):
    raw = envelope.original_content
    message = message_from_bytes(raw, policy=policy.default)
    head = raw.split(b"\r\n\r\n", 1)[0].decode("utf-8", "replace")
    return {
        "mail_from": envelope.mail_from,
        "rcpt_tos": envelope.rcpt_tos,
        "header_block": head,
        "headers": [[name, str(value)] for name, value in message.items()],
        "content_type": message.get_content_type(),
        "parts": [describe_part(part) for part in message.iter_parts()],
    }


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, "message%d" % self.count)
        with open(base + ".eml", "wb") as raw:
            raw.write(envelope.original_content)
        with open(base + ".json.part", "w", encoding="utf-8") as summary:
            json.dump(describe(envelope), summary, ensure_ascii=False, indent=1)
        os.rename(base + ".json.part", base + ".json")
        return "250 Message accepted"


def stop_when_stdin_closes(loop, done):
    sys.stdin.buffer.read()
    loop.call_soon_threadsafe(done.set)


async def main(folder):
    loop = asyncio.get_running_loop()
    sink = Sink(folder)
    server = await loop.create_server(lambda: SMTP(sink, hostname="sink.test"), "127.0.0.1", 0)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    done = asyncio.Event()
    threading.Thread(target=stop_when_stdin_closes, args=(loop, done), daemon=True).start()
    try:
        await asyncio.wait_for(done.wait(), TIME_LIMIT_S)
    except asyncio.TimeoutError:
        pass
    server.close()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1]))
