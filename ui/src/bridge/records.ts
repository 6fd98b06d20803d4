/** The records that the program's commands answer, with the fields that the page reads. */

export interface Repo {
  path: string;
  kind: string;
  name: string;
}

export interface Change {
  path: string;
  state: string;
}

export interface LoginChoice {
  id: string;
  label: string;
}

export interface Status {
  branch: string;
  changes: Change[];
  logins: LoginChoice[];
  login: string | null;
}

export interface TreeEntry {
  name: string;
  path: string;
  dir: boolean;
  state: string;
  rev: string;
  author: string;
  date: string;
}

export interface Commit {
  id: string;
  author: string;
  date: string;
  message: string;
}

export interface Revision {
  id: string;
  files: Change[];
  patch: string;
}

export interface BranchList {
  current: string;
  all: string[];
}

export interface BlameLine {
  rev: string;
  author: string;
  text: string;
}

export interface Account {
  host: string;
  user: string;
}

export interface LocalLogin {
  host: string;
  user: string;
  source: string;
}

export type ToolVersions = [key: string, version: string | null][];
