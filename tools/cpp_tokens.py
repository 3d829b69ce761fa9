"""Reads C++ as tokens, for the house's figures and checks: comments, string and character literals and preprocessor lines
drop out, so that a pattern sees a statement whole however it is broken over lines and whatever a comment says.

`tokens(text)` gives each token with its line. `Scan(text)` also knows, for each token, whether it stands at file scope (in
no braces but those of namespaces), and finds the definitions of functions with the lines that they span.
"""

import re
from dataclasses import dataclass, field

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>R"(?P<delimiter>[^(\s]*)\(.*?\)(?P=delimiter)")
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<number>\.?[0-9](?:[0-9A-Za-z_.']|[eEpP][+-])*)
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->\*?|\.\.\.|<<=|>>=|<=>|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|<<|.)
""", re.VERBOSE | re.DOTALL)
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.MULTILINE)


@dataclass(frozen=True)
class Token:
    kind: str  # name, number, string, char or punct.
    text: str
    line: int


def tokens(text):
    """The tokens of the text, with string literals kept as one token each and comments and directives left out."""
    text = DIRECTIVE.sub(lambda match: "\n" * match[0].count("\n"), text)
    found = []
    line = 1
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup != "delimiter" else "raw"
        if kind not in ("space", "comment"):
            found.append(Token("string" if kind == "raw" else kind, match[0], line))
        line += match[0].count("\n")
    return found


def matching(items, start):
    """The index of the bracket that closes the one at `start`, or len(items) when it is not closed."""
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">"}
    opener, closer = items[start].text, pairs[items[start].text]
    depth = 0
    for index in range(start, len(items)):
        text = items[index].text
        if text == opener:
            depth += 1
        elif text == closer or (opener == "<" and text == ">>" and depth >= 2):
            depth -= 2 if text == ">>" else 1
            if depth <= 0:
                return index
        elif opener == "<" and text in (";", "{", "}"):
            return len(items)
    return len(items)


@dataclass
class Function:
    """A function's definition: its name, the line of its name and the line of its closing brace."""
    name: str
    first: int
    last: int

    def lines(self):
        return self.last - self.first + 1


@dataclass
class Scan:
    """A file's tokens, which of them stand at file scope, and its functions' definitions."""
    items: list
    at_file_scope: list = field(default_factory=list)
    in_anonymous: list = field(default_factory=list)  # Whether the token stands in an unnamed namespace.
    namespaces: list = field(default_factory=list)  # The named namespaces around each token, joined by "::".
    functions: list = field(default_factory=list)

    @classmethod
    def of(cls, text):
        scan = cls(tokens(text))
        scan.walk()
        return scan

    def walk(self):
        stack = []  # Per open brace: ("namespace", name or ""), ("type", name) or ("block", function or None).
        statement_start = 0
        for index, token in enumerate(self.items):
            at_file = all(kind == "namespace" for kind, _ in stack)
            self.at_file_scope.append(at_file)
            self.in_anonymous.append(any(kind == "namespace" and not name for kind, name in stack))
            self.namespaces.append("::".join(name for kind, name in stack if kind == "namespace" and name))
            if token.text == "{":
                opened = self.opened(statement_start, index, stack)
                stack.append(opened)
                if opened[0] != "init":
                    statement_start = index + 1
            elif token.text == "}":
                kind, what = stack.pop() if stack else ("block", None)
                if kind == "block" and what is not None:
                    what.last = token.line
                    self.functions.append(what)
                if kind != "init":
                    statement_start = index + 1
            elif token.text == ";":
                statement_start = index + 1

    def opened(self, start, brace, stack):
        """What the brace at `brace` opens, from the statement that leads to it."""
        head = [token.text for token in self.items[start:brace]]
        if "namespace" in head and "(" not in head:
            names = [text for text in head[head.index("namespace") + 1:] if text != "::"]
            return "namespace", "::".join(names)
        if head[:2] == ["extern", '"C"'] or (head and head[0] == "extern" and len(head) == 2):
            return "namespace", ""
        in_body = any(kind == "block" for kind, _ in stack)
        previous = self.items[brace - 1] if brace > 0 else None
        if previous is not None and (previous.text in ("=", ",", "(", "[", "{", "return", "<", ">") or
                                     (previous.kind == "name" and not self.trailing_return(start, brace) and
                                      previous.text not in ("const", "override", "final", "noexcept", "mutable", "try",
                                                            "else", "do", "namespace"))):
            return "init", None
        body = [text for text in head if text not in ("typedef",)]
        while body[:1] == ["template"]:
            close = matching(self.items, start + head.index("<")) if "<" in head else brace
            body = [token.text for token in self.items[close + 1:brace]]
            start = close + 1
        if body and body[0] in ("class", "struct", "union", "enum") and "(" not in body:
            names = [text for text in body[1:] if re.fullmatch(r"[A-Za-z_]\w*", text) and text not in ("class", "struct", "final")]
            return "type", names[0] if names else ""
        if in_body:
            return "block", None
        return "block", self.function_at(start, brace)

    def trailing_return(self, start, brace):
        """Whether the statement before the brace ends in `) -> Type`."""
        texts = [token.text for token in self.items[start:brace]]
        return "->" in texts and ")" in texts and texts.index(")") < len(texts) - 1 - texts[::-1].index("->")

    def function_at(self, start, brace):
        """The function whose body the brace at `brace` opens: the name before the statement's first parenthesis."""
        for index in range(start + 1, brace):
            if self.items[index].text == "(":
                before = self.items[index - 1]
                if before.kind == "name" and before.text not in ("decltype", "alignas", "__attribute__", "if", "for",
                                                                 "while", "switch", "catch"):
                    return Function(before.text, before.line, before.line)
                if before.text not in (")", ">") and before.kind != "name":
                    return None
        return None
