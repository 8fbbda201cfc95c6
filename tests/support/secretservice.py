#!/usr/bin/python3
# A small desktop keyring for tests, on the session bus it is started on: enough of the Secret
# Service for a client to search, read and keep passwords in plain sessions. Its answers can be
# made late, as a keyring's are while its prompt waits for the user, and it can start with no
# keyring at all. It records the calls it was asked, so a test can tell that nothing offered to
# make a new keyring.
#
#   secretservice.py [--no-keyring] [--ready FILE]
#
# Control interface rv.test.Keyring on /org/freedesktop/secrets:
#   SetDelay(u ms)   answers to searches and stores come this late from now on
#   Calls() -> as    the Secret Service methods asked so far, in order
import argparse
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SECRET = 'org.freedesktop.Secret'
SERVICE_PATH = '/org/freedesktop/secrets'
COLLECTION_PATH = SERVICE_PATH + '/collection/login'
PROPS = 'org.freedesktop.DBus.Properties'
NO_PROMPT = dbus.ObjectPath('/')


class Keyring:
    def __init__(self):
        self.delay_ms = 0
        self.calls = []
        self.items = {}  # path -> Item
        self.sessions = 0
        self.collection = None

    def later(self, answer):
        if self.delay_ms == 0:
            answer()
            return
        GLib.timeout_add(self.delay_ms, lambda: (answer(), False)[1])


class Exported(dbus.service.Object):
    interface = ''

    def properties(self):
        return {}

    @dbus.service.method(PROPS, in_signature='ss', out_signature='v')
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPS, in_signature='s', out_signature='a{sv}')
    def GetAll(self, interface):
        if interface and interface != self.interface:
            return dbus.Dictionary({}, signature='sv')
        return dbus.Dictionary(self.properties(), signature='sv')

    @dbus.service.method(PROPS, in_signature='ssv')
    def Set(self, interface, name, value):
        pass


class Item(Exported):
    interface = SECRET + '.Item'

    def __init__(self, bus, path, keyring, attributes, label, secret):
        super().__init__(bus, path)
        self.keyring = keyring
        self.attributes = attributes
        self.label = label
        self.secret = secret

    def properties(self):
        return {
            'Attributes': dbus.Dictionary(self.attributes, signature='ss'),
            'Label': dbus.String(self.label),
            'Locked': dbus.Boolean(False),
            'Created': dbus.UInt64(0),
            'Modified': dbus.UInt64(0),
        }

    def secret_struct(self, session):
        return dbus.Struct((session, dbus.ByteArray(b''), dbus.ByteArray(self.secret[1]),
                            dbus.String(self.secret[0])), signature='oayays')

    @dbus.service.method(SECRET + '.Item', in_signature='o', out_signature='(oayays)')
    def GetSecret(self, session):
        self.keyring.calls.append('GetSecret')
        return self.secret_struct(session)

    @dbus.service.method(SECRET + '.Item', in_signature='', out_signature='o')
    def Delete(self):
        self.keyring.calls.append('Delete')
        self.keyring.items.pop(self.__dbus_object_path__, None)
        self.remove_from_connection()
        return NO_PROMPT


class Collection(Exported):
    interface = SECRET + '.Collection'

    def __init__(self, bus, keyring, path):
        super().__init__(bus, path)
        self.bus = bus
        self.keyring = keyring

    def properties(self):
        return {
            'Items': dbus.Array(list(self.keyring.items), signature='o'),
            'Label': dbus.String('Login'),
            'Locked': dbus.Boolean(False),
            'Created': dbus.UInt64(0),
            'Modified': dbus.UInt64(0),
        }

    @dbus.service.method(SECRET + '.Collection', in_signature='a{sv}(oayays)b',
                         out_signature='oo', async_callbacks=('reply', 'error'))
    def CreateItem(self, properties, secret, replace, reply, error):
        self.keyring.calls.append('CreateItem')
        attributes = {str(k): str(v) for k, v in
                      properties.get(SECRET + '.Item.Attributes', {}).items()}
        label = str(properties.get(SECRET + '.Item.Label', ''))
        value = (str(secret[3]), bytes(secret[2]))

        def answer():
            for path, item in self.keyring.items.items():
                if replace and item.attributes == attributes:
                    item.secret = value
                    reply(dbus.ObjectPath(path), NO_PROMPT)
                    return
            path = '%s/%d' % (COLLECTION_PATH, len(self.keyring.items) + 1)
            self.keyring.items[path] = Item(self.bus, path, self.keyring, attributes, label,
                                            value)
            reply(dbus.ObjectPath(path), NO_PROMPT)

        self.keyring.later(answer)

    @dbus.service.method(SECRET + '.Collection', in_signature='a{ss}', out_signature='ao')
    def SearchItems(self, attributes):
        self.keyring.calls.append('Collection.SearchItems')
        return dbus.Array(self.keyring.matching(attributes), signature='o')


class Service(Exported):
    interface = SECRET + '.Service'

    def __init__(self, bus, keyring, with_keyring):
        super().__init__(bus, SERVICE_PATH)
        self.bus = bus
        self.keyring = keyring
        keyring.matching = self.matching
        if with_keyring:
            # Clients keep passwords in the default keyring through its alias path.
            keyring.collection = Collection(bus, keyring, COLLECTION_PATH)
            keyring.alias = Collection(bus, keyring, SERVICE_PATH + '/aliases/default')

    def properties(self):
        paths = [COLLECTION_PATH] if self.keyring.collection else []
        return {'Collections': dbus.Array(paths, signature='o')}

    def matching(self, attributes):
        wanted = {str(k): str(v) for k, v in attributes.items()}
        return [dbus.ObjectPath(path) for path, item in self.keyring.items.items()
                if all(item.attributes.get(k) == v for k, v in wanted.items())]

    @dbus.service.method(SECRET + '.Service', in_signature='sv', out_signature='vo')
    def OpenSession(self, algorithm, data):
        self.keyring.calls.append('OpenSession')
        if algorithm != 'plain':
            raise dbus.exceptions.DBusException(
                'only plain sessions here', name='org.freedesktop.DBus.Error.NotSupported')
        self.keyring.sessions += 1
        return dbus.String('', variant_level=1), dbus.ObjectPath(
            '%s/session/%d' % (SERVICE_PATH, self.keyring.sessions))

    @dbus.service.method(SECRET + '.Service', in_signature='a{ss}', out_signature='aoao',
                         async_callbacks=('reply', 'error'))
    def SearchItems(self, attributes, reply, error):
        self.keyring.calls.append('SearchItems')
        found = self.matching(attributes)
        self.keyring.later(lambda: reply(dbus.Array(found, signature='o'),
                                         dbus.Array([], signature='o')))

    @dbus.service.method(SECRET + '.Service', in_signature='ao', out_signature='aoo')
    def Unlock(self, objects):
        self.keyring.calls.append('Unlock')
        return dbus.Array(objects, signature='o'), NO_PROMPT

    @dbus.service.method(SECRET + '.Service', in_signature='aoo', out_signature='a{o(oayays)}')
    def GetSecrets(self, items, session):
        self.keyring.calls.append('GetSecrets')
        found = {path: self.keyring.items[path].secret_struct(session)
                 for path in items if path in self.keyring.items}
        return dbus.Dictionary(found, signature='o(oayays)')

    @dbus.service.method(SECRET + '.Service', in_signature='s', out_signature='o')
    def ReadAlias(self, name):
        self.keyring.calls.append('ReadAlias')
        if name == 'default' and self.keyring.collection:
            return dbus.ObjectPath(COLLECTION_PATH)
        return NO_PROMPT

    @dbus.service.method(SECRET + '.Service', in_signature='a{sv}s', out_signature='oo')
    def CreateCollection(self, properties, alias):
        # A real keyring would now ask the user for a new keyring's password.
        self.keyring.calls.append('CreateCollection')
        raise dbus.exceptions.DBusException('no new keyrings here',
                                            name='org.freedesktop.DBus.Error.AccessDenied')

    @dbus.service.method('rv.test.Keyring', in_signature='u')
    def SetDelay(self, ms):
        self.keyring.delay_ms = int(ms)

    @dbus.service.method('rv.test.Keyring', out_signature='as')
    def Calls(self):
        return dbus.Array(self.keyring.calls, signature='s')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--no-keyring', action='store_true')
    parser.add_argument('--ready')
    options = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keyring = Keyring()
    service = Service(bus, keyring, not options.no_keyring)
    name = dbus.service.BusName('org.freedesktop.secrets', bus, do_not_queue=True)
    if options.ready:
        with open(options.ready, 'w') as ready:
            ready.write('ready\n')
    loop = GLib.MainLoop()
    loop.run()
    del service, name


if __name__ == '__main__':
    sys.exit(main())
